#pragma once
// The file an output is written to until it is complete (PartialPath.h names
// it), beside the output, renamed over the output only once the conversion has
// succeeded. So a failed, stopped or killed run never leaves a half file
// under the output's name, and a previous output stays as it was. The name
// follows from the output's, so the next run on that output finds and
// removes what a killed run left; a lock on the file tells such a leftover
// from the file of a run that is still writing.
#include "PartialPath.h"

#include <string>

namespace enc {

using movarin::PartialPathOf;

class PartialOutput {
public:
    // Creates the temporary file of `outputPath` and locks it, or takes over
    // the one a killed run left. Throws EncodeError when another run is
    // writing that output right now, or when a file that is not ours holds
    // the temporary name (it is left alone).
    explicit PartialOutput(std::string outputPath);
    // Removes the temporary file unless it became the output.
    ~PartialOutput();
    PartialOutput(const PartialOutput&) = delete;
    PartialOutput& operator=(const PartialOutput&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Makes the temporary file the output: flushed to the disk, then renamed
    // over the output with `replace`, otherwise only where no file has
    // appeared meanwhile. Throws EncodeError; the temporary file is then
    // still there for discard().
    void commit(bool replace);
    // Removes the temporary file.
    void discard();

private:
    std::string outputPath_;
    std::string path_;
    int fd_ = -1;
};

}  // namespace enc
