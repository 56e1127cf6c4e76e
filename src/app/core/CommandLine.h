#pragma once

// What the program's command line asks for: the files to open. The program has no options
// of its own; Qt takes its own (-platform, -style, ...) out of those ahead of "--" before
// these are read.

#include <QString>
#include <QStringList>

#include <vector>

namespace commandline {

struct Request {
    QStringList files;           // absolute paths, in the order given
    QStringList unknownOptions;  // as given, to be reported
};

// Reads the arguments as QCoreApplication::arguments() gives them (the program first).
// Relative names are taken in the working folder; a file: URL (as a file manager may pass)
// is its local file. An argument that starts with "-" is a file when the working folder
// holds one of that name, else an unknown option; after "--" every argument is a file.
Request parse(const QStringList& arguments, const QString& workingFolder);

// The program's arguments split at the first "--", so that Qt's option parser never reads a
// file named like one of its options ("gloamhold -- -reverse"). The application object is
// made from qtArgc/qtArgv, which it keeps referring to and edits: this must outlive it.
struct SplitArguments {
    SplitArguments(int argc, char** argv);

    int qtArgc = 0;
    std::vector<char*> qtArgv;  // the program and the arguments before "--", then a null pointer
    QStringList rest;           // "--" and every argument after it; none without "--"
};

}  // namespace commandline
