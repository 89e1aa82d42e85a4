#pragma once
// What the conversion controller hands its work to: a batch that converts
// its rows when run. The job loop's batch is one; the controller, declared
// here below every other folder, needs no more of it than this.
class TBatchRun {
public:
    virtual ~TBatchRun() = default;
    virtual void Run() = 0;
};
