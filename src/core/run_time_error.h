#pragma once
// A run-time error of the program: a number and its text, as the error report
// shows them. Raised by the platform layer and by our own checks, caught at the
// step boundary of a procedure that traps errors.
#include <QString>
#include <stdexcept>

namespace pf {

class RunTimeError : public std::runtime_error {
public:
    RunTimeError(int number, const QString& description, const QString& path = QString());

    int number() const { return number_; }
    const QString& description() const { return description_; }
    // The file or folder the error is about, when the error names one.
    const QString& path() const { return path_; }
    bool IsDiskFull() const { return number_ == 61; }
    bool IsPermissionDenied() const { return number_ == 70; }

    // The common errors with the numbers and texts a user would look up.
    static RunTimeError Overflow();               // 6
    static RunTimeError SubscriptOutOfRange();    // 9
    static RunTimeError TypeMismatch();           // 13
    static RunTimeError FileNotFound(const QString& path);  // 53
    static RunTimeError PathNotFound(const QString& path);  // 76
    static RunTimeError BadFileNameOrNumber(const QString& path);  // 52
    static RunTimeError DiskFull();               // 61
    static RunTimeError DiskFull(const QString& path);
    static RunTimeError PermissionDenied(const QString& path);  // 70

private:
    int number_;
    QString description_;
    QString path_;
};

}  // namespace pf
