/*
 * Declares a free function taking an XML document and a file name.
 */
#pragma once
#include "platform/core/Xml.h"
void loadWoDDocument(const xml::DocPtr& doc, const QString& file);
