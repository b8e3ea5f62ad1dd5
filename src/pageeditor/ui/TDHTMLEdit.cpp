/*
 * A WebEngine view that edits a page through an editor script from the application's resources.
 * LoadHtml starts a load, and FinishLoad then injects the script and calls its init. Only after
 * that (ready_) do commands, state queries and serialization reach the script. Run waits for each
 * script result in a nested event loop with a timeout, and Call passes arguments as JSON to the
 * script's functions. A timer polls the script and reports changes as DisplayChanged.
 */
#include "TDHTMLEdit.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>

static void InitPageEditorResources() { Q_INIT_RESOURCE(pageeditor); }

namespace kelvo::pageeditor {
namespace {

// Every script runs in the application world, apart from the world of the page's own scripts.
constexpr quint32 kWorld = QWebEngineScript::ApplicationWorld;

QString EditorScript() {
  static const QString script = [] {
    InitPageEditorResources();
    QFile f(QStringLiteral(":/pageeditor/editor.js"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }();
  return script;
}

// The page of the editing component: it passes the editor script's reports on, and never navigates away
// from the page being edited.
class TEditorPage : public QWebEnginePage {
public:
  explicit TEditorPage(QObject *owner) : QWebEnginePage(owner) {}

protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
    Q_UNUSED(url);
    // Main-frame navigations are refused except typed, reload and "other" ones; child frames are
    // not restricted here.
    return !(isMainFrame && type != NavigationTypeTyped && type != NavigationTypeOther && type != NavigationTypeReload);
  }
};

} // namespace

TDHTMLEdit::TDHTMLEdit(bool editable, QWidget *parent) : QWebEngineView(parent), editable_(editable) {
  auto *page = new TEditorPage(this);
  setPage(page);
  QWebEngineSettings *s = page->settings();
  s->setAttribute(QWebEngineSettings::JavascriptEnabled, false); // the page's own scripts never run here
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::AutoLoadImages, true);
  connect(page, &QWebEnginePage::loadFinished, this, &TDHTMLEdit::OnLoadFinished);
  // The editor script marks changes of the selection and the document; they are collected here.
  auto *poll = new QTimer(this);
  poll->setInterval(150);
  connect(poll, &QTimer::timeout, this, [this] {
    // A poll is skipped before the script is ready, for a read-only view, while the view is
    // hidden, and while an earlier poll is unanswered. At most one takeState request is therefore
    // pending.
    if (!ready_ || !editable_ || !isVisible() || polling_) return;
    polling_ = true;
    QPointer<TDHTMLEdit> self(this);
    this->page()->runJavaScript(QStringLiteral("window.kelvo ? kelvo.takeState() : null"), kWorld, [self](const QVariant &v) {
      // The answer can arrive after the widget is destroyed; the QPointer makes the callback do
      // nothing then.
      if (!self) return;
      self->polling_ = false;
      if (v.typeId() == QMetaType::QVariantMap) emit self->DisplayChanged(QJsonObject::fromVariantMap(v.toMap()));
    });
  });
  poll->start();
}

void TDHTMLEdit::LoadHtml(const QString &html, const QString &baseFolder) {
  ready_ = false;
  loading_ = true;
  const QUrl base = baseFolder.isEmpty() ? QUrl(QStringLiteral("file:///")) : QUrl::fromLocalFile(baseFolder);
  page()->setHtml(html, base);
}

void TDHTMLEdit::OnLoadFinished(bool ok) {
  // Script results are not delivered while the engine's load signal is being handled, so the document is
  // prepared once that handling has returned.
  QTimer::singleShot(0, this, [this, ok] { FinishLoad(ok); });
}

void TDHTMLEdit::FinishLoad(bool ok) {
  if (!ok) qWarning("page editor: the page did not load");
  loading_ = false;
  if (ok) {
    // The engine now and then drops a script sent at once after loading; it is sent again (bounded).
    bool ran = false;
    // The script is tried up to eight times, 1.5 s each. ok ends as whether the script answered,
    // while init and the display settings are sent either way.
    for (int attempt = 0; attempt < 8 && !ran; ++attempt) Run(EditorScript(), 1500, &ran);
    Call(QStringLiteral("init"), {editable_});
    Run(QStringLiteral("kelvo.showBorders=%1;kelvo.showDetails=%2;kelvo.applySheets();")
            .arg(showBorders_ ? "true" : "false", showDetails_ ? "true" : "false"));
    ok = ran;
    if (!ran) qWarning("page editor: the editing script did not answer");
  }
  // While ready_ is false, every command, state query and poll does nothing until the next
  // successful load.
  ready_ = ok;
  emit DocumentComplete(ok);
}

QVariant TDHTMLEdit::Run(const QString &script, int timeoutMs, bool *ok) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // The result is shared because the callback may come after Run has returned on timeout. The
  // guarded pointer keeps such a late callback from quitting a loop that no longer exists.
  auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
  QPointer<QEventLoop> guard(&loop);
  page()->runJavaScript(script, kWorld, [result, guard](const QVariant &v) {
    result->first = true;
    result->second = v;
    if (guard) guard->quit();
  });
  // The loop is skipped when the callback has already run. While waiting, user input is held back
  // so nothing acts on the page in mid-call.
  if (!result->first) {
    timer.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (ok) *ok = result->first;
  return result->second;
}

QVariant TDHTMLEdit::Call(const QString &function, const QVariantList &args, bool *ok) {
  // Example: Call("exec", {"bold"}) runs window.kelvo ? kelvo.exec.apply(null, ["bold"]) : null,
  // which gives null when the script is absent.
  const QByteArray json = QJsonDocument(QJsonArray::fromVariantList(args)).toJson(QJsonDocument::Compact);
  return Run(QStringLiteral("window.kelvo ? kelvo.%1.apply(null, %2) : null").arg(function, QString::fromUtf8(json)), 10000, ok);
}

QString TDHTMLEdit::Serialize() { return Call(QStringLiteral("serialize")).toString(); }

// A view that is not ready counts as clean without asking the script.
bool TDHTMLEdit::IsDirty() { return ready_ && Run(QStringLiteral("window.kelvo ? kelvo.dirty : false")).toBool(); }

void TDHTMLEdit::ClearDirty() { Run(QStringLiteral("if (window.kelvo) kelvo.dirty = false;")); }

QString TDHTMLEdit::DocumentTitle() { return Run(QStringLiteral("document.title")).toString(); }

void TDHTMLEdit::SetShowBorders(bool on) {
  showBorders_ = on;
  if (ready_) Run(QStringLiteral("kelvo.showBorders=%1;kelvo.applySheets();").arg(on ? "true" : "false"));
}

void TDHTMLEdit::SetShowDetails(bool on) {
  showDetails_ = on;
  if (ready_) Run(QStringLiteral("kelvo.showDetails=%1;kelvo.applySheets();").arg(on ? "true" : "false"));
}

bool TDHTMLEdit::ExecCommand(const QString &command, const QString &value) {
  if (!ready_) return false;
  QVariantList args{command};
  // A null value leaves the argument out, while an empty but non-null string is still passed.
  if (!value.isNull()) args << value;
  return Call(QStringLiteral("exec"), args).toBool();
}

bool TDHTMLEdit::InsertHtml(const QString &html, bool replaceControl) {
  if (!ready_) return false;
  return Call(QStringLiteral("insertHtml"), {html, replaceControl}).toBool();
}

QJsonObject TDHTMLEdit::State() {
  if (!ready_) return {};
  return QJsonObject::fromVariantMap(Call(QStringLiteral("state")).toMap());
}

TSelectionState TSelectionState::From(const QJsonObject &state) {
  // Each toggle is an object whose "s" field tells whether it is on; a missing key reads as off.
  const auto latched = [&](const char *key) { return state.value(QLatin1String(key)).toObject().value("s").toBool(); };
  TSelectionState r;
  r.bold = latched("bold");
  r.italic = latched("italic");
  r.underline = latched("underline");
  r.justifyLeft = latched("justifyLeft");
  r.justifyCenter = latched("justifyCenter");
  r.justifyRight = latched("justifyRight");
  r.orderedList = latched("orderedList");
  r.unorderedList = latched("unorderedList");
  const QJsonObject font = state.value("fontName").toObject();
  r.fontNameKnown = font.value("e").toBool();
  if (r.fontNameKnown) {
    // Only the first family is kept, with its quotes removed: "'Arial', sans-serif" gives Arial.
    r.fontFamily = font.value("v").toString().split(u',').value(0).trimmed();
    r.fontFamily.remove(u'"');
    r.fontFamily.remove(u'\'');
  }
  const QJsonObject size = state.value("fontSize").toObject();
  r.fontSizeKnown = size.value("e").toBool();
  if (r.fontSizeKnown) {
    bool ok = false;
    const int n = size.value("v").toString().toInt(&ok);
    // Values that are not numbers or lie outside 1..7 become 0, so "8" or "12px" both give 0.
    r.fontSize = ok && n >= 1 && n <= 7 ? n : 0;
  }
  return r;
}

} // namespace kelvo::pageeditor
