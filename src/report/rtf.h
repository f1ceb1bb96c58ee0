#pragma once

#include <QByteArrayView>
#include <QString>

namespace kevo::report {

// True when `text` is a document in the Rich Text Format ("{\rtf...").
bool isRtf(QStringView text);

// The plain text of an RTF document: its paragraphs, line breaks and tabs, without fonts,
// colours, pictures or other hidden groups. Characters written as code-page bytes are read in
// the document's code page (1252 or 1254, the Western and Turkish ones). Never fails: what it
// does not understand it leaves out.
QString rtfToPlainText(QStringView rtf);

} // namespace kevo::report
