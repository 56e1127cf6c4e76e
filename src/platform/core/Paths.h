#pragma once

#include <QString>

// Where the program finds its rules data, stylesheets, preferences and temporary files.
namespace platform::paths {

// "ulmdata" beside the program, else ../share/gloamhold/ulmdata of an installed build.
QString dataFolder();
QString stylesheetsFolder();
// The per-user preferences folder (created on demand); test mode in tests.
QString preferencesFolder();
// A private per-user folder for temporary files, made on first use and made anew when it has gone.
QString tempFolder();

// Tests point the program at fixture folders; an empty path restores the default.
void setDataFolderOverride(const QString& path);
void setStylesheetsFolderOverride(const QString& path);
// Tests that write the preferences file give each run a folder of its own.
void setPreferencesFolderOverride(const QString& path);
// Tests of a failed write point the temporary folder at a place that cannot hold files.
void setTempFolderOverride(const QString& path);

}  // namespace platform::paths
