#pragma once
// Text as the data files hold it: bytes in the Windows-1250 code page. It is converted to UTF-8 only
// where it meets the screen, a terminal or a file name of the system.

#include <compare>
#include <string>
#include <string_view>

class AnsiString {
public:
    AnsiString() = default;
    // The bytes are taken as Windows-1250 text, as they stand.
    explicit AnsiString(std::string bajty) : bajty_(std::move(bajty)) {}

    // ASCII text is the same in both encodings, so literals of plain letters need no conversion.
    static AnsiString Ascii(std::string_view text) { return AnsiString(std::string(text)); }
    // Characters that Windows-1250 lacks become '?'.
    static AnsiString FromUtf8(std::string_view utf8);
    // Bytes that Windows-1250 leaves undefined become U+FFFD.
    std::string ToUtf8() const;

    const std::string& Bajty() const { return bajty_; }
    const char* c_str() const { return bajty_.c_str(); }
    int Length() const { return static_cast<int>(bajty_.size()); }
    bool IsEmpty() const { return bajty_.empty(); }

    // Lower case as Windows compares names: Czech capitals fold too (Č → č).
    AnsiString LowerCase() const;
    bool StejneBezVelikosti(const AnsiString& jiny) const;

    AnsiString& operator+=(const AnsiString& dalsi) {
        bajty_ += dalsi.bajty_;
        return *this;
    }
    friend AnsiString operator+(AnsiString a, const AnsiString& b) { return a += b; }
    friend bool operator==(const AnsiString&, const AnsiString&) = default;
    // As std::string compares, written out for C++ libraries without its <=>.
    friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) {
        return a.bajty_.compare(b.bajty_) <=> 0;
    }

private:
    std::string bajty_;
};

// Folds one Windows-1250 byte to lower case.
unsigned char MalePismeno1250(unsigned char bajt);
