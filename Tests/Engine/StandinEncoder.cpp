// A scripted stand-in for an encoder, for tests of the runner and the job loop.
// It does the steps that the environment variable STANDIN_SCRIPT lists,
// separated by ";", and exits 0 unless a step says otherwise:
//   say:TEXT         write TEXT to stdout in one write ("\r" and "\n" escapes)
//   err:TEXT         the same on stderr
//   bytes:N          write N bytes in one write; byte i is 'a' + i / 1023
//   progress:S:MS    S status lines for the times 1 to S seconds, MS apart
//   sleep:MS         pause
//   copy:PATH        copy PATH to the last argument (the output path)
//   copyinput        copy the input (the argument after -i) to the output
//   partial:TEXT     write TEXT to the output's temporary file, named as the
//                    encoders name it
//   args:PATH        write the arguments, one per line, to PATH
//   cwd:PATH         write the current folder to PATH
//   fds:PATH         write the numbers of the open descriptors to PATH
//   timed:PROGRAM:LOG  run PROGRAM with these arguments, append its run time
//                    in seconds to LOG, and exit as it did
//   onterm:PATH      from now on a SIGTERM creates PATH and ends the run with 143
//   ignoreterm       from now on a SIGTERM is ignored
//   signal:NUMBER    end by that signal (9 cannot be caught, so nothing is
//                    cleaned up or flushed)
//   exit:CODE        exit with CODE
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstring>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PartialPath.h"

namespace {

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            out += text[i + 1] == 'r' ? '\r' : '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void pause(long ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Where a SIGTERM leaves its mark; the handler may only make system calls.
char termMark[4096];

void markTermination(int) {
    const int fd = ::open(termMark, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) ::close(fd);
    ::_exit(143);
}

std::string openDescriptors() {
    std::string list;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return list;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        if (std::atoi(entry->d_name) == ::dirfd(dir)) continue;
        list += std::string(entry->d_name) + "\n";
    }
    ::closedir(dir);
    return list;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* script = std::getenv("STANDIN_SCRIPT");
    std::stringstream steps(script ? script : "");
    std::string step;
    while (std::getline(steps, step, ';')) {
        const size_t colon = step.find(':');
        const std::string verb = step.substr(0, colon);
        const std::string value = colon == std::string::npos ? std::string() : step.substr(colon + 1);
        if (verb == "say") {
            writeAll(STDOUT_FILENO, unescape(value));
        } else if (verb == "err") {
            writeAll(STDERR_FILENO, unescape(value));
        } else if (verb == "bytes") {
            std::string block(std::stoul(value), ' ');
            for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i / 1023);
            writeAll(STDOUT_FILENO, block);
        } else if (verb == "progress") {
            const size_t split = value.find(':');
            const int seconds = std::stoi(value.substr(0, split));
            const long gap = std::stol(value.substr(split + 1));
            for (int s = 1; s <= seconds; ++s) {
                writeAll(STDERR_FILENO, "frame= " + std::to_string(s * 25) +
                                            " q= 2.0 size= " + std::to_string(s * 10) +
                                            "kB time= " + std::to_string(s) + ".00 bitrate= 80.0kbits/s\r");
                pause(gap);
            }
        } else if (verb == "sleep") {
            pause(std::stol(value));
        } else if (verb == "copy" || verb == "copyinput") {
            std::string from = value;
            for (int i = 1; verb == "copyinput" && i + 1 < argc; ++i)
                if (std::strcmp(argv[i], "-i") == 0) from = argv[i + 1];
            std::ifstream in(from, std::ios::binary);
            std::ofstream to(argv[argc - 1], std::ios::binary | std::ios::trunc);
            to << in.rdbuf();
        } else if (verb == "partial") {
            std::ofstream(movarin::PartialPathOf(argv[argc - 1]), std::ios::binary) << value;
        } else if (verb == "args") {
            std::ofstream out(value);
            for (int i = 0; i < argc; ++i) out << argv[i] << "\n";
        } else if (verb == "cwd") {
            char folder[4096];
            std::ofstream(value) << (::getcwd(folder, sizeof folder) ? folder : "");
        } else if (verb == "fds") {
            const std::string list = openDescriptors();  // before the output file is open
            std::ofstream(value) << list;
        } else if (verb == "timed") {
            const size_t split = value.find(':');
            const std::string program = value.substr(0, split);
            const auto started = std::chrono::steady_clock::now();
            const pid_t child = ::fork();
            if (child == 0) {
                argv[0] = const_cast<char*>(program.c_str());
                ::execv(program.c_str(), argv);
                ::_exit(127);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            const std::chrono::duration<double> ran = std::chrono::steady_clock::now() - started;
            std::ofstream(value.substr(split + 1), std::ios::app) << ran.count() << "\n";
            return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        } else if (verb == "onterm") {
            std::strncpy(termMark, value.c_str(), sizeof termMark - 1);
            std::signal(SIGTERM, markTermination);
        } else if (verb == "ignoreterm") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (verb == "signal") {
            ::kill(::getpid(), std::atoi(value.c_str()));
        } else if (verb == "exit") {
            return std::atoi(value.c_str());
        }
    }
    return 0;
}
