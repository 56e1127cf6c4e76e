#pragma once

// The doors outside bytes come in by, one per fuzz target. The fuzz targets and the replay
// test both compile this one source, so what the fuzzer found is replayed exactly.
// Each entry expects a running App (offscreen), answers its own dialogs quietly and leaves
// no window behind.

#include <QByteArray>
#include <QString>

namespace fuzzentry {

// The bytes as a character file opened the way every road opens one; the sheet it makes,
// if any, is saved to a scratch file and closed.
void charfile(const QByteArray& bytes);
// The bytes as the preferences file: read, shown in Open Recent and the preferences window,
// then written back by a recent-item update.
void preferences(const QByteArray& bytes);
// The first line names a rules file; the rest is books.xml, a separator line and that rules
// file, or the rules file alone with a books.xml that names it as a core file and as the
// file of the book "Fuzz". The preferences use that book. Both go
// through the data load, then through the menus, hovers and picker that read them.
void rulesdata(const QByteArray& bytes);
// The bytes as a styled field's XML (to a text document and back) and as a portrait,
// both raw and as the picture element's text.
void styled(const QByteArray& bytes);

// The separator between books.xml and the rules file in a rulesdata input.
inline constexpr char kRulesSeparator[] = "\n=====\n";

// An entry by target name ("charfile", "preferences", "rulesdata", "styled"), or nullptr.
using Entry = void (*)(const QByteArray&);
Entry entryFor(const QString& target);

}  // namespace fuzzentry
