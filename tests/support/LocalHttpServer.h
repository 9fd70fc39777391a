/*
 * Serves canned HTTP replies from background threads while a test talks to it over a real socket.
 * The constructor binds, listens and starts the accepting thread, which hands each connection to a
 * thread of its own running Answer. Set fills the path table that those threads read, and the
 * mutex guards it. The destructor stops accepting first and then waits for the answers still under
 * way.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on the loopback address for download tests: each path answers with a
// status, extra header lines and a body, optionally after a pause. One request per connection.
class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string headers;  // extra lines, each ending in "\r\n"
    std::string body;
    int delayMs = 0;
  };

  LocalHttpServer() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so servers in parallel tests do not collide;
    // getsockname below reads back the choice for Url.
    addr.sin_port = 0;
    int yes = 1;
    ::setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(_fd, 16);
    socklen_t len = sizeof addr;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, when the socket is already listening and all members exist.
    _thread = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    _stop = true;
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
    // The accepting thread appends to _clients, so it must have ended before the list is walked. A
    // reply still in its pause holds up the destructor until it is sent.
    _thread.join();
    for (std::thread& t : _clients) t.join();
  }

  // May be called while the server runs. A second reply for a path replaces the first, and an
  // answer already being sent keeps its own copy.
  void Set(const std::string& path, Reply reply) {
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

 private:
  void Serve() {
    while (!_stop) {
      int client = ::accept(_fd, nullptr, nullptr);
      if (client < 0) return;
      _clients.emplace_back([this, client] { Answer(client); });
    }
  }
  void Answer(int client) {
    std::string request;
    char buf[1024];
    // The header block can arrive in pieces, even split inside the blank line, so the search runs
    // over all that has been gathered.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    // The path lies between the first two spaces: in "GET /a HTTP/1.1" they are at 3 and 6, so two
    // characters are taken from 4, giving "/a".
    std::size_t a = request.find(' '), b = request.find(' ', a + 1);
    std::string path = a == std::string::npos ? "/" : request.substr(a + 1, b - a - 1);
    Reply reply{404, "", "not here", 0};
    {
      std::lock_guard lock(_mutex);
      if (auto it = _replies.find(path); it != _replies.end()) reply = it->second;
    }
    // The lock is already released here, so a slow reply holds up neither Set nor other
    // connections.
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                      std::to_string(reply.body.size()) + "\r\nConnection: close\r\n" + reply.headers + "\r\n" +
                      reply.body;
    std::size_t sent = 0;
    while (sent < out.size()) {
      // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
      // up into an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::close(client);
  }

  int _fd = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::mutex _mutex;
  std::map<std::string, Reply> _replies;
  std::thread _thread;
  std::vector<std::thread> _clients;  // touched by the serving thread only, joined at the end
};
