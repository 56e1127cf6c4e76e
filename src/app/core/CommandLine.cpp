#include "app/core/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace commandline {

Request parse(const QStringList& arguments, const QString& workingFolder)
{
    const QDir folder(workingFolder);
    Request request;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg.isEmpty())
            continue;
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const QUrl url(arg);
        const QFileInfo file(folder, url.isLocalFile() ? url.toLocalFile() : arg);
        if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && !file.exists()) {
            request.unknownOptions.append(arg);
            continue;
        }
        request.files.append(file.absoluteFilePath());
    }
    return request;
}

}  // namespace commandline
