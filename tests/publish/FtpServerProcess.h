#pragma once
// Test helper: a real FTP server (Debian's python3-pyftpdlib, TLS through python3-openssl) on 127.0.0.1 with
// a free port, serving one folder to one user; stopped when destroyed.
#include <QProcess>
#include <QString>
#include <memory>

namespace kelvo::test {

class FtpServerProcess {
public:
  struct Options {
    bool tls = true;       // demand AUTH TLS and protected data connections
    bool readOnly = false; // the user may list and read only
  };
  // `certFolder` holds tallyhost.crt / tallyhost.key (scripts/make-test-cert.sh); unused without TLS.
  FtpServerProcess(const QString &root, const QString &user, const QString &password, const QString &certFolder,
                   Options options);
  ~FtpServerProcess();
  bool Running() const { return m_port > 0 && m_process->state() == QProcess::Running; }
  int Port() const { return m_port; }
  // The server's log so far, and how many sessions were opened.
  QString Log();
  int Sessions();

private:
  std::unique_ptr<QProcess> m_process;
  QByteArray m_log;
  int m_port = 0;
};

} // namespace kelvo::test
