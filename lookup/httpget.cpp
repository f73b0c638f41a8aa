#include "lookup/httpget.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

HttpGet::HttpGet() = default;
HttpGet::~HttpGet() = default;

HttpAnswer HttpGet::get(const QUrl &url, const QByteArray &userAgent, std::chrono::milliseconds timeout, qint64 maxBody,
                        const std::function<bool()> &stop)
{
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", userAgent);
    request.setRawHeader("Accept", "application/json");
    // Qt 5 follows no redirect by default; this is Qt 6's default, stated for both.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);

    HttpAnswer answer;
    enum { Running, ByStop, ByTimeout, ByLimit } endedBy = Running;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> reply(m_manager->get(request));
    QNetworkReply *r = reply.get();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);

    auto giveUp = [&](decltype(endedBy) why) {
        if (endedBy != Running)
            return;
        endedBy = why;
        r->abort();
    };
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(r, &QNetworkReply::metaDataChanged, &loop, [&] {
        // A declared length over the limit is refused before any of it comes.
        bool known = false;
        const qint64 length = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxBody)
            giveUp(ByLimit);
    });
    QObject::connect(r, &QNetworkReply::redirected, &loop, [&] { answer.body.clear(); });
    QObject::connect(r, &QNetworkReply::readyRead, &loop, [&] {
        if (endedBy != Running)
            return;
        // Taken as it comes, so an answer without a length is held to the limit too.
        const qint64 room = maxBody - answer.body.size();
        const QByteArray part = r->read(std::min<qint64>(r->bytesAvailable(), room + 1));
        answer.body += part;
        if (answer.body.size() > maxBody)
            giveUp(ByLimit);
    });
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stop && stop())
            giveUp(ByStop);
        else if (clock.elapsed() >= timeout.count())
            giveUp(ByTimeout);
    });
    if (!r->isFinished()) {
        poll.start();
        loop.exec();
        poll.stop();
    }
    if (endedBy == Running && r->bytesAvailable() > 0) {
        const qint64 room = maxBody - answer.body.size();
        answer.body += r->read(std::min<qint64>(r->bytesAvailable(), room + 1));
        if (answer.body.size() > maxBody)
            endedBy = ByLimit;
    }

    switch (endedBy) {
    case ByStop:
        answer.kind = HttpAnswer::Stopped;
        return answer;
    case ByTimeout:
        answer.kind = HttpAnswer::TimedOut;
        return answer;
    case ByLimit:
        answer.kind = HttpAnswer::TooBig;
        return answer;
    case Running:
        break;
    }

    // Qt's codes below 200 are the connection's (and the proxy's) faults; those
    // above are what the status says, which the status itself tells better.
    const QNetworkReply::NetworkError error = r->error();
    const bool connectionFault = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    const QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!connectionFault && status.isValid() && status.toInt() > 0) {
        answer.kind = HttpAnswer::Answered;
        answer.status = status.toInt();
        answer.reason = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        answer.retryAfter = r->rawHeader("Retry-After");
        return answer;
    }
    answer.error = r->errorString();
    answer.kind = error == QNetworkReply::RemoteHostClosedError ? HttpAnswer::Dropped : HttpAnswer::Unreachable;
    return answer;
}
