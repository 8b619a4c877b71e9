#pragma once
// The digest by which a file is known to be the one written: OpenSSL's
// SHA-256, which uses the processor's own instructions and takes a tenth of
// the time of Qt's over the thousands of files of a restore.
#include <QByteArray>
#include <QString>

namespace pf {

// The SHA-256 of a file's bytes, in hexadecimal; "" when it cannot be read.
QByteArray FileSha256(const QString& path);

}  // namespace pf
