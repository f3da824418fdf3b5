/*
 * Runs queued jobs on a fixed set of threads, started by the constructor and joined by Stop. Run
 * puts a job into one of two queues and wakes a worker; each worker loops in Work and takes
 * requests before pieces. One mutex guards the queues, the count of running pieces and the stop
 * flag, and jobs run without it held.
 */
#include "projectserver/worker_pool.h"

#include <algorithm>

namespace kestrane::projectserver {

WorkerPool::WorkerPool(int threads) : threads_(std::max(1, threads))
{
    for (int i = 0; i < threads_; ++i)
        workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool()
{
    Stop();
}

void WorkerPool::Run(Kind kind, std::function<void()> job)
{
    {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        (kind == Kind::Request ? requests_ : pieces_).push_back(std::move(job));
    }
    ready_.notify_one();
}

void WorkerPool::Stop()
{
    // Holds the waiting jobs past the unlock, so that their captures are destroyed with the mutex
    // free, after the workers have ended.
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(requests_);
        dropped.insert(dropped.end(), std::make_move_iterator(pieces_.begin()),
                       std::make_move_iterator(pieces_.end()));
        pieces_.clear();
    }
    ready_.notify_all();
    for (std::thread& worker : workers_)
        if (worker.joinable())
            worker.join();
    workers_.clear();
}

void WorkerPool::Work()
{
    // Pieces may take all workers but one, which is kept for the rest.
    const int pieceWorkers = std::max(1, threads_ - 1);
    for (;;) {
        std::function<void()> job;
        bool piece = false;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] {
                return stopping_ || !requests_.empty() || (!pieces_.empty() && piecesRunning_ < pieceWorkers);
            });
            if (stopping_)
                return;
            piece = requests_.empty();
            std::deque<std::function<void()>>& jobs = piece ? pieces_ : requests_;
            job = std::move(jobs.front());
            jobs.pop_front();
            piecesRunning_ += piece ? 1 : 0;
        }
        job();
        // Releases the job's captures before its piece stops counting towards the limit.
        job = nullptr;
        if (piece) {
            {
                const std::lock_guard lock(mutex_);
                --piecesRunning_;
            }
            // The lower count may admit a waiting piece that the limit held back, so a sleeping
            // worker must look again.
            ready_.notify_one();
        }
    }
}

} // namespace kestrane::projectserver
