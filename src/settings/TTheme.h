#pragma once
// A theme: the starting point of a store's look, read from a theme folder's "settings.ini", and the store's own
// copy of a theme that the merchant edits.
#include "TFrame.h"
#include "TGeneralButton.h"
#include "TProductBriefLayout.h"
#include "TProductDetailedLayout.h"
#include "TStreamObject.h"
#include "TThemeButton.h"
#include "TTreeLayout.h"

#include <memory>

class TTheme : public TStreamObject {
  KELVO_STREAM_CLASS(TTheme)
public:
  // An empty theme with its sub-objects.
  TTheme();
  ~TTheme() override;

  // A theme read from the folder's "settings.ini"; null when the file is missing ("The theme layout could not
  // be located" in `error`).
  static std::unique_ptr<TTheme> Load(const QString &folder, QString *error = nullptr);
  // Reads the folder's "settings.ini" into this theme: Directory := folder (with a trailing separator), every
  // key read, a missing key giving its default. False (with the message) when the file is missing.
  bool LoadFromFolder(const QString &folder, QString *error = nullptr);

  KELVO_PROPERTY(QString, Name)
  KELVO_PROPERTY(QString, Author)
  KELVO_PROPERTY(QStringList, Description)
  KELVO_PROPERTY(qint32, VersionMajor, 0)
  KELVO_PROPERTY(qint32, VersionMinor, 0)
  // Folder of the theme, with a trailing separator.
  KELVO_PROPERTY(QString, Directory)
  // Browser versions the theme needs (shown to the merchant).
  KELVO_PROPERTY(QString, MinimumNetscapeVersion)
  KELVO_PROPERTY(QString, MinimumMicrosoftVersion)
  KELVO_PROPERTY(QString, MinimumJavaVersion)
  KELVO_PROPERTY(TColor, ProductPreviewTextColor, clBlack)
  // Page link colours.
  KELVO_PROPERTY(TColor, LinkColor, clBlack)
  KELVO_PROPERTY(TColor, VisitedLinkColor, clBlack)
  KELVO_PROPERTY(TColor, ActiveLinkColor, clBlack)

public:
  // Navigation button in its normal state and under the mouse. Assigning copies the button.
  TThemeButton *OffThemeButton() const { return m_offThemeButton.get(); }
  void SetOffThemeButton(const TThemeButton &button) { m_offThemeButton->CopyFrom(button); }
  TThemeButton *OnThemeButton() const { return m_onThemeButton.get(); }
  void SetOnThemeButton(const TThemeButton &button) { m_onThemeButton->CopyFrom(button); }
  // Navigation tree. Assigning replaces the object.
  TTreeLayout *TreeLayout() const { return m_treeLayout.get(); }
  void SetTreeLayout(std::unique_ptr<TTreeLayout> layout);
  // Product list and product detail pages.
  TProductBriefLayout *ProductBriefLayout() const { return m_productBriefLayout.get(); }
  TProductDetailedLayout *ProductDetailedLayout() const { return m_productDetailedLayout.get(); }
  // The three frames of the site's frame set.
  TFrame *Frame1() const { return m_frame1.get(); }
  TFrame *Frame2() const { return m_frame2.get(); }
  TFrame *Frame3() const { return m_frame3.get(); }
  // The buy button.
  TGeneralButton *BuyButton() const { return m_buyButton.get(); }

private:
  std::unique_ptr<TThemeButton> m_offThemeButton;
  std::unique_ptr<TThemeButton> m_onThemeButton;
  std::unique_ptr<TTreeLayout> m_treeLayout;
  std::unique_ptr<TProductBriefLayout> m_productBriefLayout;
  std::unique_ptr<TProductDetailedLayout> m_productDetailedLayout;
  std::unique_ptr<TFrame> m_frame1;
  std::unique_ptr<TFrame> m_frame2;
  std::unique_ptr<TFrame> m_frame3;
  std::unique_ptr<TGeneralButton> m_buyButton;
};
