// The floating-point std::from_chars of C++17, which the C++ library of Debian's emscripten
// lacks (it has the integer ones only). Included ahead of every source of the web build, so
// the shared code parses numbers there exactly as on the desktop: no leading blank or '+',
// no "0x" (chars_format::general), the longest number that parses, ERANGE as
// result_out_of_range with the value left alone.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
namespace std {

template <typename Float>
inline from_chars_result plumcrestFloatFromChars(const char* first, const char* last, Float& value,
                                                 Float (*parse)(const char*, char**)) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool refused =
        digits == last || *digits == ' ' || *digits == '\t' || *digits == '\n' || *digits == '\r' ||
        *digits == '\f' || *digits == '\v' || *digits == '+' ||
        (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
    if (first == last || refused) return {first, errc::invalid_argument};
    const string text(first, last);
    char* stop = nullptr;
    errno = 0;
    const Float parsed = parse(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, errc::invalid_argument};
    const char* end = first + (stop - text.c_str());
    if (errno == ERANGE) return {end, errc::result_out_of_range};
    value = parsed;
    return {end, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return plumcrestFloatFromChars<float>(first, last, value, &strtof);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return plumcrestFloatFromChars<double>(first, last, value, &strtod);
}

}  // namespace std
#endif
