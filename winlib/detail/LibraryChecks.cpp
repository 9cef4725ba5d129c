// Where the standard library's own checks (a string position out of range, a length past max_size(),
// an allocation too large) throw. libstdc++ keeps all of its throw helpers in one object whose logic
// errors pull in both string implementations and std::random_device, about 86 KB; the PE linker keeps
// every function that has unwind data, so section garbage collection cannot drop them. The link sends
// the helpers here instead (-Wl,--wrap, set in winlib/CMakeLists.txt); the names are the linker's.
#include <exception>
#include <new>

namespace {

// A programming error caught by a library check; the window procedure reports it like any failure.
class LibraryCheckFailure : public std::exception {
public:
    explicit LibraryCheckFailure(const char* what) noexcept : m_what(what) {}
    const char* what() const noexcept override { return m_what; }

private:
    const char* m_what;
};

} // namespace

extern "C" {

[[noreturn]] void __wrap__ZSt17__throw_bad_allocv() { throw std::bad_alloc(); }

[[noreturn]] void __wrap__ZSt28__throw_bad_array_new_lengthv() { throw std::bad_array_new_length(); }

[[noreturn]] void __wrap__ZSt19__throw_logic_errorPKc(const char* what) { throw LibraryCheckFailure(what); }

[[noreturn]] void __wrap__ZSt20__throw_length_errorPKc(const char* what) { throw LibraryCheckFailure(what); }

// The format's arguments are left out: the text is for a debugger, not for the user.
[[noreturn]] void __wrap__ZSt24__throw_out_of_range_fmtPKcz(const char* format, ...) {
    throw LibraryCheckFailure(format);
}
}
