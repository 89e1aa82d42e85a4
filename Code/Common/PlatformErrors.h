#pragma once
// The platform's own errors: the few failures that leave an operation as an
// exception and reach the application's error handler, which shows the
// message and lets the program go on. Each carries its message verbatim.
#include <QString>
#include <stdexcept>

class EPlatformError : public std::runtime_error {
public:
    explicit EPlatformError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    QString Message;
};

// "'%s' is not a valid integer value" and the floating-point conversion error.
class EConvertError : public EPlatformError {
    using EPlatformError::EPlatformError;
};

// "Cannot open file "%s". %s"
class EFOpenError : public EPlatformError {
    using EPlatformError::EPlatformError;
};

// "Cannot create file "%s". %s"
class EFCreateError : public EPlatformError {
    using EPlatformError::EPlatformError;
};

// Reading or writing a file that is already open failed.
class EInOutError : public EPlatformError {
    using EPlatformError::EPlatformError;
};

// A broken precondition; the message names the source file and line.
class EAssertionFailed : public EPlatformError {
    using EPlatformError::EPlatformError;
};
