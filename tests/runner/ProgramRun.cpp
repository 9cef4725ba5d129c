// Runs a test program in a job object, passing its output on through an overlapped pipe so that the
// wait for the program, the time limit and the output are watched together on one thread.
#include "ProgramRun.h"

#include <array>
#include <string>

#include "Handle.h"

namespace runner {
namespace {

void QuoteArgument(std::wstring& line, const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

void WriteAll(HANDLE output, const char* data, DWORD size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(output, data, size, &written, nullptr) || written == 0)
            return;
        data += written;
        size -= written;
    }
}

// The read end of a pipe for overlapped reads and the inheritable write end for the program.
struct OutputPipe {
    Handle read;
    Handle write;
};

OutputPipe MakeOutputPipe() {
    static unsigned serial = 0;
    const std::wstring name = L"\\\\.\\pipe\\pelk-tests-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++serial);
    OutputPipe pipe;
    pipe.read = Handle{CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED,
                                        PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 64 * 1024, 0, nullptr)};
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    if (pipe.read)
        pipe.write = Handle{CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inherited, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr)};
    return pipe;
}

// Passes the pipe's output on while the program runs; the program's own end, not the pipe's, ends
// the run, since a process outside the job may hold a copy of the write end.
class OutputRelay {
public:
    OutputRelay(HANDLE pipe, HANDLE output) : m_pipe(pipe), m_output(output) {
        m_overlapped.hEvent = m_event.Get();
        Start();
    }
    ~OutputRelay() {
        if (m_pending) {
            CancelIoEx(m_pipe, &m_overlapped);
            DWORD ignored = 0;
            GetOverlappedResult(m_pipe, &m_overlapped, &ignored, TRUE);
        }
    }
    OutputRelay(const OutputRelay&) = delete;
    OutputRelay& operator=(const OutputRelay&) = delete;

    // Signalled when output has come, or when the pipe has closed.
    HANDLE Event() const { return m_event.Get(); }

    void Pass() {
        if (!m_pending)
            return;
        DWORD size = 0;
        m_pending = false;
        if (!GetOverlappedResult(m_pipe, &m_overlapped, &size, FALSE)) {
            // The pipe has closed (every writer has gone); the event stays set.
            m_closed = true;
            return;
        }
        WriteAll(m_output, m_buffer.data(), size);
        Start();
    }

    // Whatever the pipe still holds once the program has ended.
    void Drain() {
        if (m_pending) {
            CancelIoEx(m_pipe, &m_overlapped);
            DWORD size = 0;
            m_pending = false;
            if (GetOverlappedResult(m_pipe, &m_overlapped, &size, TRUE))
                WriteAll(m_output, m_buffer.data(), size);
        }
        DWORD available = 0;
        while (PeekNamedPipe(m_pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
            DWORD size = 0;
            ResetEvent(m_event.Get());
            if (!ReadFile(m_pipe, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), nullptr,
                          &m_overlapped) &&
                GetLastError() != ERROR_IO_PENDING)
                return;
            if (!GetOverlappedResult(m_pipe, &m_overlapped, &size, TRUE))
                return;
            WriteAll(m_output, m_buffer.data(), size);
        }
    }

    bool Closed() const { return m_closed; }

private:
    void Start() {
        while (!m_closed) {
            ResetEvent(m_event.Get());
            DWORD size = 0;
            if (ReadFile(m_pipe, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &size,
                         &m_overlapped)) {
                WriteAll(m_output, m_buffer.data(), size);
                continue;
            }
            if (GetLastError() == ERROR_IO_PENDING) {
                m_pending = true;
                return;
            }
            m_closed = true;
            SetEvent(m_event.Get());
        }
    }

    HANDLE m_pipe;
    HANDLE m_output;
    Handle m_event{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OVERLAPPED m_overlapped{};
    std::array<char, 4096> m_buffer{};
    bool m_pending = false;
    bool m_closed = false;
};

std::string SystemError(const char* what, DWORD error) {
    return std::string(what) + ": system error " + std::to_string(error);
}

// A job whose processes end at once on a crash, instead of waiting at the system's error report, and
// all together when the job closes; nothing when it cannot be made so.
Handle MakeJob(SetJobLimits setJobLimits) {
    Handle job{CreateJobObjectW(nullptr, nullptr)};
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job && !setJobLimits(job.Get(), limits))
        return Handle{};
    return job;
}

} // namespace

BOOL SetSystemJobLimits(HANDLE job, JOBOBJECT_EXTENDED_LIMIT_INFORMATION& limits) {
    return SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
}

std::wstring CommandLine(const std::filesystem::path& program, const std::vector<std::wstring>& arguments) {
    std::wstring line;
    QuoteArgument(line, program.wstring());
    for (const std::wstring& argument : arguments) {
        line += L' ';
        QuoteArgument(line, argument);
    }
    return line;
}

ProgramEnd RunProgram(const std::filesystem::path& program, const std::vector<std::wstring>& arguments,
                      const std::filesystem::path& folder, std::chrono::seconds limit, HANDLE output,
                      const std::wstring& environment, SetJobLimits setJobLimits) {
    ProgramEnd end;
    const ULONGLONG started = GetTickCount64();
    OutputPipe pipe = MakeOutputPipe();
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    const Handle input{CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!pipe.read || !pipe.write || !input) {
        end.whyNotStarted = SystemError("could not be started", GetLastError());
        return end;
    }
    // Without its limits, what the program leaves running would outlive the run unnoticed.
    const Handle job = MakeJob(setJobLimits);
    if (!job) {
        end.whyNotStarted = SystemError(
            "was not started, as its job could not be made to end what it leaves running", GetLastError());
        return end;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Get();
    startup.hStdOutput = pipe.write.Get();
    startup.hStdError = pipe.write.Get();
    std::wstring commandLine = CommandLine(program, arguments);
    PROCESS_INFORMATION info{};
    std::wstring environmentBlock = environment;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT,
                        environmentBlock.empty() ? nullptr : environmentBlock.data(), folder.c_str(),
                        &startup, &info)) {
        end.whyNotStarted = SystemError("could not be started", GetLastError());
        return end;
    }
    const Handle process{info.hProcess};
    const Handle thread{info.hThread};
    if (!AssignProcessToJobObject(job.Get(), process.Get())) {
        end.whyNotStarted = SystemError("could not be started in a job of its own", GetLastError());
        TerminateProcess(process.Get(), 1);
        return end;
    }
    ResumeThread(thread.Get());
    pipe.write = Handle{};

    OutputRelay relay{pipe.read.Get(), output};
    const ULONGLONG deadline = started + static_cast<ULONGLONG>(limit.count()) * 1000;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD patience = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
        const std::array<HANDLE, 2> events{process.Get(), relay.Event()};
        const DWORD count = relay.Closed() ? 1 : 2;
        const DWORD woken = WaitForMultipleObjects(count, events.data(), FALSE, patience);
        if (woken == WAIT_OBJECT_0) {
            end.kind = ProgramEnd::Kind::Exited;
            GetExitCodeProcess(process.Get(), &end.exitCode);
            break;
        }
        if (woken == WAIT_OBJECT_0 + 1) {
            relay.Pass();
            continue;
        }
        end.kind = ProgramEnd::Kind::TimedOut;
        TerminateJobObject(job.Get(), 1);
        WaitForSingleObject(process.Get(), INFINITE);
        break;
    }
    relay.Drain();
    end.elapsed = std::chrono::milliseconds{GetTickCount64() - started};
    return end;
}

} // namespace runner
