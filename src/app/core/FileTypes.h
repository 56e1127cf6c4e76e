#pragma once

// The kinds of file the open and save dialogs and the portrait wells accept. Created once at
// start-up and read-only afterwards. Type and creator codes mean nothing on Linux; they are
// kept as data only, and dialogs filter by extension.

#include <QList>
#include <QString>
#include <QStringList>

struct FileType {
    QString name;
    QString extensions;  // each with its leading ".", separated by "; "
    QString macType;
    QString macCreator;
    QString label;  // what the dialogs call the kind for people; empty: the name

    QStringList extensionList() const;  // ".jpg", ".jpeg"
    // The filter of a Qt file dialog: "Vampire character (*.xml)".
    QString dialogFilter() const;
    // The first extension without its dot: what a save dialog adds to a bare name.
    QString defaultSuffix() const;
    // Whether a file name carries one of the extensions (ignoring case).
    bool matches(const QString& fileName) const;
};

namespace FileTypes {

void _Initialize();

const FileType& QelXML();
const FileType& QelWoD();
const FileType& QelVampire();
const FileType& QelGhoul();
const FileType& QelMage();
const FileType& QelSkinchanger();
const FileType& QelWerewolf();
const FileType& QelNPC();
const FileType& QelChangeling();
const FileType& CombatSummary();
const FileType& HTMLPage();

}  // namespace FileTypes

namespace ImageTypes {

void _Initialize();

// "Image/JPEG;Image/GIF;Image/PICT;Image/BMP;Image/PNG;"
QString All();
// The five picture types in order.
const QList<FileType>& types();
// The picture type a file belongs to by its extension, or nullptr.
const FileType* typeOf(const QString& fileName);
// Whether pictures of that type can be decoded here (PICT cannot).
bool canDecode(const FileType& type);

}  // namespace ImageTypes
