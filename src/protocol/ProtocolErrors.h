#pragma once

#include <exception>
#include <string>

// The protocol errors: a failed check of a frame or an authenticated body.
// Their texts are CP949 bytes, handed out by what() as they are.
namespace zanfel {

class kov_exception : public std::exception {
public:
    kov_exception(int code, std::string text) : code_(code), text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }
    int code() const noexcept { return code_; }

private:
    int code_;
    std::string text_;
};

// "프로토콜의 헤더가 이상합니다."
class InvalidHeader : public kov_exception {
public:
    static constexpr int kCode = 102;
    InvalidHeader();
};

// "프로토콜 인증에 실패했습니다."
class InvalidHMAC : public kov_exception {
public:
    static constexpr int kCode = 104;
    InvalidHMAC();
};

// "유효기간이 지난 인증값입니다."
class InvalidTimeStamp : public kov_exception {
public:
    static constexpr int kCode = 105;
    InvalidTimeStamp();
};

// "프로토콜 본문형식이 이상합니다."
class InvalidBody : public kov_exception {
public:
    static constexpr int kCode = 106;
    InvalidBody();
};

} // namespace zanfel
