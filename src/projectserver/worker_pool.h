/// The threads that run the pages' work, which never wait on a client: a request's handler once its
/// request has come, or one piece of a streamed field that has arrived. Pieces may take all workers but
/// one, which is kept for the requests, so that a few large uploads never stop the rest.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrane::projectserver {

class WorkerPool {
public:
    /// At least one thread.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    enum class Kind { Request, Piece };
    void Run(Kind kind, std::function<void()> job);
    /// Lets the running jobs end, drops those that wait, and ends the threads.
    void Stop();

private:
    void Work();

    const int threads_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> requests_;
    std::deque<std::function<void()>> pieces_;
    int piecesRunning_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace kestrane::projectserver
