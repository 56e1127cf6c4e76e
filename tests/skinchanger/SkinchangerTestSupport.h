#pragma once

// What the Skinchanger sheet's tests share: a sheet that deletes itself, its form table and
// a small virtue and vice list swapped in for the shipped one.

#include "data/core/Data.h"
#include "sheets/skinchanger/SkinchangerWindow.h"

#include <QLabel>
#include <QString>

#include <memory>

namespace skinchangertest {

struct SheetDeleter {
    void operator()(QWidget* w) const { delete w; }
};
using Sheet = std::unique_ptr<SkinchangerWindow, SheetDeleter>;

inline Sheet makeSheet() { return Sheet(new SkinchangerWindow); }

inline const std::vector<sheets::ControlSpec>& form() { return SkinchangerWindow::formTable(); }

inline QString labelText(const SkinchangerWindow& w, int index)
{
    return w.findControl<QLabel>(QStringLiteral("Label"), index)->text();
}

inline int creationOrder(const SkinchangerWindow& w, const char* name, int index = sheets::NoIndex)
{
    return w.controls().creationOrder(w.control(QString::fromLatin1(name), index));
}

// Rules data small enough to see the order in: swaps itself in and the shipped data back.
class SmallRules {
public:
    SmallRules() : virtues(Data::vicesvirtuesdata)
    {
        Data::vicesvirtuesdata = xml::XmlDocument::parseText(QByteArrayLiteral(
            "<vicesvirtues><virtues>Hope, Charity</virtues><vices>Wrath,,Envy</vices></vicesvirtues>"));
    }
    ~SmallRules() { Data::vicesvirtuesdata = virtues; }
    SmallRules(const SmallRules&) = delete;
    SmallRules& operator=(const SmallRules&) = delete;

private:
    xml::DocPtr virtues;
};

}  // namespace skinchangertest
