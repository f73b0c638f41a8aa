#ifndef QUILLSTACK_REPLAYSERVER_H
#define QUILLSTACK_REPLAYSERVER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace qstest {

// An HTTP/1.1 server on 127.0.0.1 that answers the lookup's requests as a
// test tells it, on a thread of its own: the test may block waiting for a
// quillstack-data child, or run a lookup's event loop, while it answers.
// Every reply carries its Content-Length and closes the connection.
class ReplayServer
{
public:
    using Header = QPair<QByteArray, QByteArray>;

    struct Request {
        QByteArray method;
        QByteArray path;     // without the query, as sent
        QByteArray rawQuery; // after the '?', as sent
        QUrlQuery query;
        QList<Header> headers;
        qint64 ms = 0; // since the server started, when the request had come whole

        // The header's value, its name matched in any case; empty when none.
        QByteArray header(const QByteArray &name) const;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QList<Header> headers;
        int delayMs = 0;             // before anything is sent
        bool dropConnection = false; // closes the connection instead of answering
        // No Content-Length: the body ends where the connection does, as old
        // servers send it, for clients that must limit what they read.
        bool withoutLength = false;
    };

    // Called on the server's thread: handlers must not touch the test's
    // objects without a lock; most are lambdas over copied, constant data.
    using Handler = std::function<Reply(const Request &)>;

    ReplayServer();
    ~ReplayServer();
    ReplayServer(const ReplayServer &) = delete;
    ReplayServer &operator=(const ReplayServer &) = delete;

    // 0 when it could not listen.
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT", what an endpoint option takes.
    QString origin() const;

    // Requests whose path starts with the prefix go to the handler; the
    // longest prefix wins, a later route of the same prefix replaces the
    // earlier, and a path no route takes is answered 404.
    void route(const QString &pathPrefix, Handler handler);

    // Every request so far, in the order they came.
    QList<Request> requests() const;
    void clearRequests();

    // Always the same answer: the bytes of a fixture, say.
    static Handler answer(const QByteArray &body, int status = 200, const QList<Header> &headers = {});
    // The file's bytes, read now; 500 with a note when it cannot be read.
    static Handler answerFile(const QString &path, int status = 200);

private:
    class Thread;
    Reply handle(const Request &request) const;
    void record(const Request &request);

    struct Shared;
    std::unique_ptr<Shared> m_shared;
    std::unique_ptr<Thread> m_thread;
    QElapsedTimer m_clock;
    quint16 m_port = 0;
};

} // namespace qstest

#endif
