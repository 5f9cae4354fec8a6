// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>

// The failures of the program: each carries the message the error box shows.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  // The class's own name, for the start-up failure report.
  virtual const char* ClassName() const { return "Exception"; }

 private:
  std::string message_;
};

#define VERSEWELL_EXCEPTION_CLASS(Name, Base)                \
  class Name : public Base {                                 \
   public:                                                   \
    using Base::Base;                                        \
    const char* ClassName() const override { return #Name; } \
  }

// Silent: the error box drops it and everything derived from it.
VERSEWELL_EXCEPTION_CLASS(EAbort, Exception);
VERSEWELL_EXCEPTION_CLASS(EOutOfResources, Exception);
VERSEWELL_EXCEPTION_CLASS(EOutOfMemory, Exception);
VERSEWELL_EXCEPTION_CLASS(EStreamError, Exception);
VERSEWELL_EXCEPTION_CLASS(EFOpenError, EStreamError);
VERSEWELL_EXCEPTION_CLASS(EReadError, EStreamError);

#undef VERSEWELL_EXCEPTION_CLASS

// A failed open or close of a text file; keeps the I/O error code beside its message.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int errorCode);
  int ErrorCode() const { return errorCode_; }
  const char* ClassName() const override { return "EInOutError"; }

 private:
  int errorCode_;
};
