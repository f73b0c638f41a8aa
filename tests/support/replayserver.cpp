#include "replayserver.h"

#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <vector>

namespace qstest {

namespace {

// Far beyond the lookup's requests: a client sending more is not ours.
constexpr int MaxRequestHead = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    }
    return "Status";
}

ReplayServer::Request parseHead(const QByteArray &head)
{
    ReplayServer::Request request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    const QByteArray target = first.value(1);
    const int question = target.indexOf('?');
    request.path = question < 0 ? target : target.left(question);
    request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
    request.query = QUrlQuery(QString::fromLatin1(request.rawQuery));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return request;
}

QByteArray replyBytes(const ReplayServer::Reply &reply)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.withoutLength)
        bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    bytes += "Connection: close\r\n";
    for (const ReplayServer::Header &header : reply.headers)
        bytes += header.first + ": " + header.second + "\r\n";
    bytes += "\r\n";
    return bytes + reply.body;
}

} // namespace

QByteArray ReplayServer::Request::header(const QByteArray &name) const
{
    for (const Header &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

struct ReplayServer::Shared {
    mutable QMutex mutex;
    std::vector<std::pair<QString, Handler>> routes;
    QList<Request> requests;
};

// Owns the listening socket and every connection; they all live and die in
// run(), so none outlives the server.
class ReplayServer::Thread : public QThread
{
public:
    explicit Thread(ReplayServer *owner) : m_owner(owner) {}

    QSemaphore ready;
    quint16 port = 0;

protected:
    void run() override
    {
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, 0))
            port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
        ready.release();
        exec();
    }

private:
    void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto head = std::make_shared<QByteArray>();
        auto taken = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head, taken] {
            if (*taken) {
                socket->readAll();
                return;
            }
            *head += socket->readAll();
            const int end = head->indexOf("\r\n\r\n");
            if (end < 0) {
                if (head->size() > MaxRequestHead)
                    socket->abort();
                return;
            }
            *taken = true;
            Request request = parseHead(head->left(end));
            request.ms = m_owner->m_clock.elapsed();
            m_owner->record(request);
            const Reply reply = m_owner->handle(request);
            auto send = [socket, reply] {
                if (reply.dropConnection) {
                    socket->abort();
                    socket->deleteLater();
                    return;
                }
                socket->write(replyBytes(reply));
                socket->disconnectFromHost();
            };
            if (reply.delayMs > 0)
                QTimer::singleShot(reply.delayMs, socket, send);
            else
                send();
        });
    }

    ReplayServer *m_owner;
};

ReplayServer::ReplayServer() : m_shared(std::make_unique<Shared>()), m_thread(std::make_unique<Thread>(this))
{
    m_clock.start();
    m_thread->start();
    m_thread->ready.acquire();
    m_port = m_thread->port;
}

ReplayServer::~ReplayServer()
{
    m_thread->quit();
    m_thread->wait();
}

QString ReplayServer::origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

void ReplayServer::route(const QString &pathPrefix, Handler handler)
{
    QMutexLocker lock(&m_shared->mutex);
    for (auto &route : m_shared->routes) {
        if (route.first == pathPrefix) {
            route.second = std::move(handler);
            return;
        }
    }
    m_shared->routes.emplace_back(pathPrefix, std::move(handler));
}

QList<ReplayServer::Request> ReplayServer::requests() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->requests;
}

void ReplayServer::clearRequests()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->requests.clear();
}

void ReplayServer::record(const Request &request)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->requests.append(request);
}

ReplayServer::Reply ReplayServer::handle(const Request &request) const
{
    Handler handler;
    {
        QMutexLocker lock(&m_shared->mutex);
        int longest = -1;
        const QString path = QString::fromLatin1(request.path);
        for (const auto &route : m_shared->routes) {
            if (path.startsWith(route.first) && route.first.size() > longest) {
                longest = route.first.size();
                handler = route.second;
            }
        }
    }
    // Outside the lock: a handler may take its time, or ask for requests().
    if (handler)
        return handler(request);
    Reply none;
    none.status = 404;
    none.body = "no route for " + request.path;
    return none;
}

ReplayServer::Handler ReplayServer::answer(const QByteArray &body, int status, const QList<Header> &headers)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers = headers;
    return [reply](const Request &) { return reply; };
}

ReplayServer::Handler ReplayServer::answerFile(const QString &path, int status)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return answer("cannot read " + path.toUtf8(), 500);
    return answer(file.readAll(), status, {{"Content-Type", "application/json"}});
}

} // namespace qstest
