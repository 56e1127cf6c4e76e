/*
 * Sorts launch arguments into absolute file paths and unknown options, and cuts argv at the first
 * "--". parse() needs the program as the first entry of its list, because it starts reading at the
 * second.
 */
#include "app/core/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstring>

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
        // Only the first "--" is a marker; a later one is taken as a file of that name.
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const QUrl url(arg);
        // The folder matters only for relative names; QFileInfo leaves an absolute path as it is.
        const QFileInfo file(folder, url.isLocalFile() ? url.toLocalFile() : arg);
        if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && !file.exists()) {
            request.unknownOptions.append(arg);
            continue;
        }
        request.files.append(file.absoluteFilePath());
    }
    return request;
}

SplitArguments::SplitArguments(int argc, char** argv)
{
    int i = 0;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        qtArgv.push_back(argv[i]);
    qtArgc = i;
    // The closing null is not counted in qtArgc, just as in main()'s own argv.
    qtArgv.push_back(nullptr);
    // Decoded as QCoreApplication::arguments() decodes the others.
    for (; i < argc; ++i)
        rest.append(QString::fromLocal8Bit(argv[i]));
}

}  // namespace commandline
