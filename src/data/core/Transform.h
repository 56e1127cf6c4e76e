#pragma once

#include "platform/core/Xml.h"

#include <QString>

namespace Data {

// Applies the XSLT stylesheet file to a copy of the document and returns the output text.
// The stylesheet may read files beside it but can neither write files, create folders
// nor touch the network; such an attempt fails the transform. Errors (a stylesheet that
// does not parse, an error or a refused action while transforming) throw
// xml::XmlException.
QString TransformDocument(const QString& stylesheetPath, const xml::DocPtr& document);

}  // namespace Data
