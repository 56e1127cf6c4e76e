#pragma once

// The data load: the sourcebook list, the preferences and every chosen rules file,
// routed to the rules documents by keywords in the file names.

#include "data/core/Preferences.h"
#include "platform/core/Xml.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Data {

using MergeLoader = void (*)(const xml::DocPtr&);

// A routing test: matches a file name that contains every keyword, ignoring case.
struct KeywordTest {
    QStringList keywords;
    QList<MergeLoader> loaders;
    bool matches(const QString& fileName) const;
};

// Files of the sourcebook list's `prime` element, and files of the used books.
const QList<KeywordTest>& CoreKeywordTests();
const QList<KeywordTest>& ExpandedKeywordTests();

// What the load tells the window that shows it.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    virtual void setStatus(const QString& /*text*/) {}
    virtual void advanceProgress(int /*step*/) {}
    // The recent items of the preferences just read: the Open Recent submenu shows them.
    virtual void recentItemsRead(const QList<RecentItem>& /*items*/) {}
    // A moment for the interface between files.
    virtual void yield() {}
};

enum class LoadResult {
    Completed,          // every step ran; the program may set dataLoaded
    MissingDataFolder,  // message shown; the program must quit
    MissingBooksFile,   // message shown; the program must quit
    XmlError,           // message shown; the load stopped there
};

// Runs the whole load. Messages go through Data::ShowMessage.
LoadResult LoadRulesData(LoadObserver& observer);

}  // namespace Data
