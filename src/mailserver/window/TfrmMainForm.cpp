/*
 * Implements the queue window and its notification-area icon. The constructor builds the list,
 * menus, icon, timers and folder monitor, then AttachToServer routes the server's notifications to
 * queued slots, starts watching the queue folder, lists it and starts the server. Each folder
 * change restarts a single-shot timer whose timeout runs RefreshQueueList. That function fills the
 * list while the window is visible, only checks for a queue file while hidden, and starts delivery
 * when something is queued. The destructor, Exit and closing all end in ShutDown, which saves the
 * placement, detaches and releases the server once, and quits the application.
 */
#include "TfrmMainForm.h"

#include "RegistryStore.h"
#include "TAboutBox.h"
#include "TConnectionState.h"
#include "TFolderMonitor.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TSMTPServer.h"
#include "TTrayPictures.h"
#include "TfrmMailSettings.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTreeWidget>

#include <cstring>
#include <dirent.h>
#include <strings.h>

namespace {
// The window geometry is stored as base64 text under this key and value: it is read in the
// constructor and written in ShutDown.
const QString PlacementKey = QStringLiteral("SOFTWARE\\Kelvo\\TallyMailer\\Placement");
const QString PlacementValue = QStringLiteral("QueueWindow");
} // namespace

// The order matters: the timers and the folder monitor must exist before AttachToServer, because
// it calls watchQueueFolder and RefreshQueueList.
TfrmMainForm::TfrmMainForm(TSMTPServer *server, std::function<void()> releaseServer, QWidget *parent)
    : QMainWindow(parent), m_server(server), m_releaseServer(std::move(releaseServer)) {
  setObjectName(QStringLiteral("frmMainForm"));
  setWindowTitle(tr("TallyMailer - Message Queue"));
  setWindowIcon(TTrayPictures::ProgramIcon());
  resize(560, 300);

  lvQueue = new QTreeWidget(this);
  lvQueue->setObjectName(QStringLiteral("lvQueue"));
  lvQueue->setHeaderLabels({tr("Subject"), tr("To"), tr("From")});
  lvQueue->setRootIsDecorated(false);
  lvQueue->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvQueue->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvQueue->setMouseTracking(true);
  lvQueue->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setCentralWidget(lvQueue);
  // The first call creates the status bar; the returned pointer is not needed.
  statusBar();

  // Creates an action owned by the window, names it so it can be found by objectName, and connects
  // its trigger to a member slot.
  auto action = [this](const QString &text, const char *name, void (TfrmMainForm::*slot)()) {
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  mnuitmShowQueue = action(tr("Show Message &Queue"), "mnuitmShowQueue", &TfrmMainForm::ShowQueue);
  // Bold sets apart the entry that a click or double-click on the icon also runs (see the
  // activated handler below).
  QFont bold = mnuitmShowQueue->font();
  bold.setBold(true);
  mnuitmShowQueue->setFont(bold);
  mnuitmServerConfig = action(tr("&Mail Server Setup"), "mnuitmServerConfig", &TfrmMainForm::OpenSettings);
  mnuitmStart = action(tr("&Start"), "mnuitmStart", &TfrmMainForm::StartDelivery);
  mnuitmStop = action(tr("S&top"), "mnuitmStop", &TfrmMainForm::StopDelivery);
  mnuitmExit = action(tr("E&xit"), "mnuitmExit", &TfrmMainForm::ExitProgram);
  // The File menu has its own Server Config, Start, Stop and Exit actions apart from the tray
  // menu's; setStartEnabled keeps both sets in step.
  mnuitmFileServerConfig =
      action(tr("&Mail Server Setup"), "mnuitmFileServerConfig", &TfrmMainForm::OpenSettings);
  mnuitmFileStart = action(tr("&Start"), "mnuitmFileStart", &TfrmMainForm::StartDelivery);
  mnuitmFileStop = action(tr("S&top"), "mnuitmFileStop", &TfrmMainForm::StopDelivery);
  mnuitmFileExit = action(tr("E&xit"), "mnuitmFileExit", &TfrmMainForm::ExitProgram);
  mnuitmAbout = action(tr("&About"), "mnuitmAbout", &TfrmMainForm::ShowAbout);

  QMenu *file = menuBar()->addMenu(tr("&File"));
  file->addAction(mnuitmFileServerConfig);
  file->addSeparator();
  file->addAction(mnuitmFileStart);
  file->addAction(mnuitmFileStop);
  file->addSeparator();
  file->addAction(mnuitmFileExit);
  QMenu *help = menuBar()->addMenu(tr("&Help"));
  help->addAction(mnuitmAbout);

  mnuTray = new QMenu(this);
  mnuTray->addAction(mnuitmShowQueue);
  mnuTray->addSeparator();
  mnuTray->addAction(mnuitmServerConfig);
  mnuTray->addSeparator();
  mnuTray->addAction(mnuitmStart);
  mnuTray->addAction(mnuitmStop);
  mnuTray->addSeparator();
  mnuTray->addAction(mnuitmExit);

  rxTrayIcons = new QSystemTrayIcon(TTrayPictures::ProgramIcon(), this);
  rxTrayIcons->setToolTip(QStringLiteral("TallyMailer"));
  rxTrayIcons->setContextMenu(mnuTray);
  connect(rxTrayIcons, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) ShowQueue();
  });
  // Without a notification area the icon stays hidden, and AttachToServer shows the window
  // instead.
  if (QSystemTrayIcon::isSystemTrayAvailable()) rxTrayIcons->show();

  m_animation = new QTimer(this);
  // At 90 ms per frame, the 11 frames take about one second per pass.
  m_animation->setInterval(90);
  connect(m_animation, &QTimer::timeout, this, &TfrmMainForm::nextFrame);

  // Changes come in bursts (a file is written, renamed, moved out): one refresh for each burst.
  m_refresh = new QTimer(this);
  m_refresh->setSingleShot(true);
  // start() on a running timer restarts it, so a burst of changes is followed by a single refresh
  // after 50 ms without changes. RefreshQueueList later stretches this interval.
  m_refresh->setInterval(50);
  connect(m_refresh, &QTimer::timeout, this, &TfrmMainForm::RefreshQueueList);

  // Hidden, the window only needs to hear of new queue files (they start the engine); shown, of every change
  // of the list.
  rxFolderMonitor = new TFolderMonitor(this);
  rxFolderMonitor->SetChanges(TFolderMonitor::TChanges::NewQueueFiles);
  connect(rxFolderMonitor, &TFolderMonitor::Changed, this, &TfrmMainForm::rxFolderMonitorChange);

  // When nothing was saved, the default empty text decodes to an empty array, so restoreGeometry
  // is skipped.
  const QByteArray placement = QByteArray::fromBase64(
      ReadRegistryValue(TRegistryRoot::CurrentUser, PlacementKey, PlacementValue, TRegistryValueType::Text, QString())
          .toString()
          .toLatin1());
  if (!placement.isEmpty()) restoreGeometry(placement);

  AttachToServer();
}

// When Exit or close already ran, m_server is null, so this second ShutDown skips the server part.
TfrmMainForm::~TfrmMainForm() { ShutDown(); }

void TfrmMainForm::AttachToServer() {
  m_communicating = false;
  if (m_server) {
    // The callbacks only post to the window and never call it directly. The QPointer drops a call
    // once the window is gone, and the queued connection runs the handler on the window's thread.
    QPointer<TfrmMainForm> self(this);
    // Turns a member handler into a callback of the shape the server expects; the server pointer
    // it receives is ignored.
    auto post = [self](void (TfrmMainForm::*handler)()) {
      return [self, handler](TSMTPServer *) {
        if (self) QMetaObject::invokeMethod(self.data(), handler, Qt::QueuedConnection);
      };
    };
    m_server->SetNotifications(post(&TfrmMainForm::OnStart), post(&TfrmMainForm::OnStop),
                               post(&TfrmMainForm::OnSMTPStartComms), post(&TfrmMainForm::OnSMTPEndComms));
  }
  // Watching starts before the first listing, so a file that arrives after the listing still
  // causes a refresh.
  watchQueueFolder();
  RefreshQueueList();
  if (m_server) m_server->StartServer();
  // Without a notification area the window is the only way to reach (and stop) the server; on a platform
  // that shows nothing (started by the bus without a display) nobody could see it.
  if (!QSystemTrayIcon::isSystemTrayAvailable() && !IsHeadlessPlatform()) show();
}

bool TfrmMainForm::IsHeadlessPlatform() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// The event is passed on first, so isVisible() is already true when RefreshQueueList runs below.
void TfrmMainForm::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // The list is filled and follows the folder only while somebody can see it.
  rxFolderMonitor->SetChanges(TFolderMonitor::TChanges::All);
  // m_listStale starts true, so the first show always fills the list.
  if (m_listStale) RefreshQueueList();
}

void TfrmMainForm::hideEvent(QHideEvent *event) {
  QMainWindow::hideEvent(event);
  rxFolderMonitor->SetChanges(TFolderMonitor::TChanges::NewQueueFiles);
  // While hidden, the list no longer follows the folder; the flag makes the next show read it
  // again.
  m_listStale = true;
}

// The queue folder is asked for on every refresh, so a folder changed in the settings is taken up
// at the next refresh. An unchanged folder costs nothing.
void TfrmMainForm::watchQueueFolder() {
  const QString folder = TSMTPServer::GetQueueFolder();
  if (folder == m_watchedFolder) return;
  // The folder is created first so that it can be watched even before anything has been queued.
  QDir().mkpath(folder);
  m_watchedFolder = folder;
  rxFolderMonitor->SetFolder(folder);
}

// Only restarts the debounce timer; the refresh itself runs when it fires.
void TfrmMainForm::rxFolderMonitorChange() { m_refresh->start(); }

namespace {
// Whether the folder holds a queue file, without listing all of it.
bool holdsQueueFile(const QString &folder) {
  // Stops at the first match, so a long queue costs one readdir call rather than a full listing.
  // An unreadable folder counts as empty.
  DIR *dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return false;
  bool found = false;
  while (!found) {
    const dirent *entry = ::readdir(dir);
    if (!entry) break;
    const size_t n = std::strlen(entry->d_name);
    // Dot files are skipped, and the suffix is compared without case. For example, "a.EML" (n = 5)
    // counts, while ".eml" and "x.eml~" do not.
    found = entry->d_name[0] != '.' && n > 4 && strcasecmp(entry->d_name + n - 4, ".eml") == 0;
  }
  ::closedir(dir);
  return found;
}
} // namespace

void TfrmMainForm::RefreshQueueList() {
  QElapsedTimer took;
  took.start();
  watchQueueFolder();
  if (!isVisible()) {
    // Nobody sees the list: reading every queued file and laying out its rows would only take time from
    // delivery. It is filled when the window is shown; queued messages still start the engine.
    if (lvQueue->topLevelItemCount() > 0) lvQueue->clear();
    m_listStale = true;
    m_queueNotEmpty = holdsQueueFile(m_watchedFolder);
    if (m_queueNotEmpty && m_server) StartDelivery();
    return;
  }
  m_listStale = false;
  lvQueue->clear();
  const QDir dir(m_watchedFolder);
  const QStringList files = dir.entryList({QStringLiteral("*.eml")}, QDir::Files | QDir::System, QDir::Unsorted);
  // Used only when there is no server, so LoadFromFile always gets a lock; with a server, the
  // server's FileLock is passed instead.
  QMutex ownLock;
  QList<QTreeWidgetItem *> rows;
  for (const QString &name : files) {
    TSMTPMessage message;
    const auto result = message.LoadFromFile(dir.filePath(name), m_server ? m_server->FileLock() : ownLock);
    // Only a Vanished result drops the file; any other result still adds a row with the fields
    // that were loaded.
    if (result == TSMTPMessage::TLoadResult::Vanished) continue;
    auto *row = new QTreeWidgetItem({message.Subject, message.Recipient, message.From});
    row->setToolTip(0, dir.filePath(name));
    rows.append(row);
  }
  lvQueue->addTopLevelItems(rows);
  m_queueNotEmpty = !rows.isEmpty();
  // A long queue takes a while to read: leave the window (and the bus) time between two refreshes.
  m_refresh->setInterval(int(std::clamp<qint64>(4 * took.elapsed(), 50, 2000)));
  if (!rows.isEmpty() && m_server) StartDelivery();
}

// With an empty queue the server is started without dialling. Otherwise it starts only when Dial
// succeeds, and a failed dial leaves it as it was.
void TfrmMainForm::StartDelivery() {
  if (!m_server) return;
  if (!m_queueNotEmpty) {
    m_server->StartServer();
    return;
  }
  if (m_server->Connection().Dial()) m_server->StartServer();
}

void TfrmMainForm::StopDelivery() {
  if (m_server) m_server->StopServer();
}

// Start and Stop are always in opposite states, in the tray menu and in the File menu alike.
void TfrmMainForm::setStartEnabled(bool enabled) {
  mnuitmStart->setEnabled(enabled);
  mnuitmFileStart->setEnabled(enabled);
  mnuitmStop->setEnabled(!enabled);
  mnuitmFileStop->setEnabled(!enabled);
}

bool TfrmMainForm::Animating() const { return m_animation->isActive(); }

void TfrmMainForm::setAnimation(bool on) {
  if (on) {
    // A running animation is not restarted, so repeated start notifications do not reset its
    // rhythm.
    if (!m_animation->isActive()) m_animation->start();
  } else {
    m_animation->stop();
    // Puts back the last state image. While m_iconImage is still -1 the icon keeps whatever it
    // shows.
    if (m_iconImage >= 0) rxTrayIcons->setIcon(TTrayPictures::StateImage(m_iconImage));
  }
}

void TfrmMainForm::nextFrame() {
  m_frame = (m_frame + 1) % TTrayPictures::FrameCount;
  rxTrayIcons->setIcon(TTrayPictures::AnimationFrame(m_frame));
}

void TfrmMainForm::OnStart() {
  setStartEnabled(false);
  m_iconImage = 0;
  // If a conversation began before the start notification arrived, the animation keeps going;
  // otherwise the running image is shown.
  setAnimation(m_communicating);
  if (!m_communicating) rxTrayIcons->setIcon(TTrayPictures::StateImage(0));
}

void TfrmMainForm::OnStop() {
  setStartEnabled(true);
  m_iconImage = 1;
  setAnimation(false);
  rxTrayIcons->setIcon(TTrayPictures::StateImage(1));
}

void TfrmMainForm::OnSMTPStartComms() {
  m_communicating = true;
  setAnimation(true);
}

void TfrmMainForm::OnSMTPEndComms() {
  m_communicating = false;
  setAnimation(false);
}

void TfrmMainForm::ShowQueue() {
  show();
  // Clears only the minimized bit, so a maximized window stays maximized.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void TfrmMainForm::OpenSettings() {
  TfrmMailSettings dialog(this);
  dialog.exec();
}

void TfrmMainForm::ShowAbout() {
  TAboutBox about(this);
  about.exec();
}

// The m_server guard makes the placement write, the detach and the release happen at most once.
// ClearNotifications runs before the release. Without a server, the placement is never written.
void TfrmMainForm::ShutDown() {
  if (m_server) {
    WriteRegistryValue(TRegistryRoot::CurrentUser, PlacementKey, PlacementValue, TRegistryValueType::Text,
                       QString::fromLatin1(saveGeometry().toBase64()));
    m_server->ClearNotifications();
    m_server = nullptr;
    if (m_releaseServer) m_releaseServer();
  }
  m_animation->stop();
  // The instance check matters because ShutDown also runs from the destructor.
  if (QCoreApplication::instance()) QCoreApplication::quit();
}

void TfrmMainForm::ExitProgram() {
  ShutDown();
  hide();
}

void TfrmMainForm::closeEvent(QCloseEvent *event) {
  ShutDown();
  event->accept();
}
