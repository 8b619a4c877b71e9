/*
 * Builds the program's errors, pairing each number with its text. The numbers matter beyond
 * display: IsDiskFull and IsPermissionDenied compare them, and those answers decide who handles a
 * failed write.
 */
#include "core/run_time_error.h"

namespace pf {

// The base class gets a UTF-8 copy for what(); the QString is kept beside it, so description()
// needs no decoding.
RunTimeError::RunTimeError(int number, const QString& description, const QString& path)
    : std::runtime_error(description.toStdString()), number_(number), description_(description), path_(path) {}

RunTimeError RunTimeError::Overflow() { return RunTimeError(6, "Overflow"); }
RunTimeError RunTimeError::SubscriptOutOfRange() { return RunTimeError(9, "Subscript out of range"); }
RunTimeError RunTimeError::TypeMismatch() { return RunTimeError(13, "Type mismatch"); }
RunTimeError RunTimeError::FileNotFound(const QString& path) {
    return RunTimeError(53, "File not found: " + path, path);
}
RunTimeError RunTimeError::PathNotFound(const QString& path) {
    return RunTimeError(76, "Path not found: " + path, path);
}
RunTimeError RunTimeError::BadFileNameOrNumber(const QString& path) {
    return RunTimeError(52, "Bad file name or number: " + path, path);
}
// Without a path, path() stays empty, yet the number makes it count as a full disk.
RunTimeError RunTimeError::DiskFull() { return RunTimeError(61, "Disk full"); }
RunTimeError RunTimeError::DiskFull(const QString& path) { return RunTimeError(61, "Disk full: " + path, path); }
RunTimeError RunTimeError::PermissionDenied(const QString& path) {
    return RunTimeError(70, "Permission denied: " + path, path);
}

}  // namespace pf
