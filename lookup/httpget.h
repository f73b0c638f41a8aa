#ifndef QUILLSTACK_LOOKUP_HTTPGET_H
#define QUILLSTACK_LOOKUP_HTTPGET_H

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

// How one GET went.
struct HttpAnswer {
    enum Kind {
        Answered,    // an HTTP answer, whatever its status
        Unreachable, // no answer: refused, no such host, TLS, a redirect refused
        Dropped,     // the connection closed before an answer: worth another try
        TimedOut,    // no whole answer within the time allowed
        TooBig,      // the body passed the limit and was given up
        Stopped,     // `stop` said so
    };
    Kind kind = Unreachable;
    int status = 0;
    QByteArray reason;     // the status line's words; empty over HTTP/2
    QByteArray body;       // as far as it came
    QByteArray retryAfter; // the Retry-After header, raw
    QString error;         // Qt's words for Unreachable and Dropped
};

// GET requests in the caller's thread, each waited for in an event loop of
// its own. Needs a QCoreApplication.
class HttpGet
{
public:
    HttpGet();
    ~HttpGet();
    HttpGet(const HttpGet &) = delete;
    HttpGet &operator=(const HttpGet &) = delete;

    // Follows redirects, but never from https to http. `stop` is asked at
    // least every 50 ms while the request is in flight; `timeout` covers the
    // whole request, not only a silence.
    HttpAnswer get(const QUrl &url, const QByteArray &userAgent, std::chrono::milliseconds timeout, qint64 maxBody,
                   const std::function<bool()> &stop);

private:
    // Made at the first request, so a lookup the cache settles needs no network.
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

#endif // QUILLSTACK_LOOKUP_HTTPGET_H
