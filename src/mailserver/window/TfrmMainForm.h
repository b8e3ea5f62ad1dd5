#pragma once
// The mail server's queue window and notification-area icon: lists the queued messages (Subject, To, From),
// refreshed whenever the queue folder changes, and drives the engine (Start, Stop, settings, about, exit).
#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QTreeWidget;
class TFolderMonitor;
class TSMTPServer;

class TfrmMainForm : public QMainWindow {
  Q_OBJECT
public:
  // `releaseServer` ends the program's hold on the server object (which stops its threads); the window
  // calls it once, from ShutDown.
  TfrmMainForm(TSMTPServer *server, std::function<void()> releaseServer, QWidget *parent = nullptr);
  ~TfrmMainForm() override;

  QTreeWidget *lvQueue;
  QSystemTrayIcon *rxTrayIcons;
  TFolderMonitor *rxFolderMonitor;
  QMenu *mnuTray;
  QAction *mnuitmShowQueue;
  QAction *mnuitmServerConfig;   // tray menu
  QAction *mnuitmStart;          // tray menu
  QAction *mnuitmStop;           // tray menu
  QAction *mnuitmExit;           // tray menu
  QAction *mnuitmFileServerConfig;
  QAction *mnuitmFileStart;
  QAction *mnuitmFileStop;
  QAction *mnuitmFileExit;
  QAction *mnuitmAbout;

  bool Communicating() const { return m_communicating; }
  bool Animating() const;
  // The state image the icon shows: 0 running, 1 stopped, -1 the program icon (before the first change).
  int IconImage() const { return m_iconImage; }

  // Lists the queue while the window is visible (a hidden window only notes whether anything is queued),
  // and starts the engine when messages are queued.
  void RefreshQueueList();
  void ShutDown();
  // Whether the program runs on a platform that shows nothing (offscreen, minimal).
  static bool IsHeadlessPlatform();

public slots:
  void ShowQueue();
  void OpenSettings();
  void StartDelivery();
  void StopDelivery();
  void ExitProgram();
  void ShowAbout();
  void OnStart();
  void OnStop();
  void OnSMTPStartComms();
  void OnSMTPEndComms();

protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

private slots:
  void rxFolderMonitorChange();
  void nextFrame();

private:
  void AttachToServer();
  void setStartEnabled(bool enabled);
  void setAnimation(bool on);
  void watchQueueFolder();

  TSMTPServer *m_server;
  std::function<void()> m_releaseServer;
  bool m_communicating = false;
  int m_iconImage = -1;
  int m_frame = 0;
  QTimer *m_animation;
  QTimer *m_refresh;
  QString m_watchedFolder;
  bool m_listStale = true;
  bool m_queueNotEmpty = false;
};
