#pragma once
// The editing component of the page editor: a browser view whose document is editable (or, for the preview,
// only shown). It loads the protected text of a page, writes the page back in the engine's form, runs the
// editing commands and reports what the selection looks like.
#include <QJsonObject>
#include <QVariant>
#include <QWebEngineView>

class QWebEnginePage;

namespace kelvo::pageeditor {

// What a tool bar shows of the selection, read from a State() or DisplayChanged report.
struct TSelectionState {
  bool bold = false, italic = false, underline = false;
  bool justifyLeft = false, justifyCenter = false, justifyRight = false;
  bool orderedList = false, unorderedList = false;
  bool fontNameKnown = false; // the engine answered for the font name (fontFamily may still be empty)
  QString fontFamily;         // the first family of the selection's font, without quotes
  bool fontSizeKnown = false;
  int fontSize = 0; // 1 to 7; 0 when the selection has no single size
  static TSelectionState From(const QJsonObject &state);
};

class TDHTMLEdit : public QWebEngineView {
  Q_OBJECT
public:
  explicit TDHTMLEdit(bool editable, QWidget *parent = nullptr);

  // Loads `html` with `baseFolder` as base address for relative links (empty for a page never saved).
  void LoadHtml(const QString &html, const QString &baseFolder);
  bool IsReady() const { return ready_; }
  bool IsLoading() const { return loading_; }

  // Runs a script in the editor's own script world and waits (bounded) for its result.
  QVariant Run(const QString &script, int timeoutMs = 10000, bool *ok = nullptr);
  // Calls kelvo.NAME(args...) with the arguments passed as JSON, so no typed value can change the script.
  QVariant Call(const QString &function, const QVariantList &args = {}, bool *ok = nullptr);

  // The document as the engine writes it.
  QString Serialize();
  bool IsDirty();
  void ClearDirty();
  QString DocumentTitle();

  void SetShowBorders(bool on);
  void SetShowDetails(bool on);
  bool ShowBorders() const { return showBorders_; }
  bool ShowDetails() const { return showDetails_; }

  // document.execCommand on the current selection; false when the engine refuses it.
  bool ExecCommand(const QString &command, const QString &value = QString());
  // Replaces the selection (or the selected element when `replaceControl`) by markup.
  bool InsertHtml(const QString &html, bool replaceControl = false);
  // The state of the selection (see editor.js K.state).
  QJsonObject State();

signals:
  // The first (and every later) completed document; `ok` false when it failed to load.
  void DocumentComplete(bool ok);
  // The selection or the document changed.
  void DisplayChanged(const QJsonObject &state);

private:
  void OnLoadFinished(bool ok);
  void FinishLoad(bool ok);

  bool editable_;
  bool ready_ = false;
  bool loading_ = false;
  bool polling_ = false;
  bool showBorders_ = true;
  bool showDetails_ = true;
};

} // namespace kelvo::pageeditor
