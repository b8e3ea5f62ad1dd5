#!/usr/bin/env python3
"""Fills the Chinese Traditional (Taiwan) translations of the Administration window and its settings layer.

Run after lupdate has added new texts (cmake --build build --target kelvo_admin_lupdate kelvo_admin_ui_lupdate):
every source text must have an entry here, so a missing translation fails loudly instead of shipping an
English text in the Chinese build.
"""
import html
import re
import sys
from pathlib import Path

ZH = {
    # cards and payment methods
    "American Express": "美國運通卡",
    "Australian BankCard": "澳洲 BankCard",
    "Diners Club": "大來卡",
    "Discover": "Discover 卡",
    "Mastercard": "萬事達卡",
    "Visa": "Visa 卡",
    "Japanese Credit Bureau Card": "JCB 卡",
    "Bartercard": "Bartercard",
    "Credit Card": "信用卡",
    "Account": "帳戶",
    "Cheque": "支票",
    "Money Order": "匯票",
    "Cash On Delivery": "貨到付款",
    # taxes
    "Please enter a name for the tax category.": "請輸入稅金類別的名稱。",
    "There is already a tax category named '%1'.": "已經有名為「%1」的稅金類別。",
    # pages and groups
    "Select a Theme": "選擇佈景主題",
    "Theme Properties": "佈景主題屬性",
    "Category Properties": "類別屬性",
    "Theme Buttons": "佈景主題按鈕",
    "Brief Product Layout": "簡要產品版面",
    "Detailed Product Layout": "詳細產品版面",
    "Additional Pages": "附加頁面",
    "Meta Tags": "Meta 標籤",
    "Properties": "屬性",
    "Thumbnail Image": "縮圖",
    "Large Image": "大圖",
    "Customer Management": "客戶管理",
    "Merchant Registration": "商家註冊",
    "Shopping Cart": "購物車",
    "Taxation": "稅金",
    "Freight": "運費",
    "Promotions": "促銷",
    "Workflow": "工作流程",
    "Checkout Process": "結帳流程",
    "Web Site Layout": "網站版面",
    "Local Settings": "本機設定",
    "Server Settings": "伺服器設定",
    # company fields
    "Contact Name": "聯絡人姓名",
    "Business Name": "公司名稱",
    "Business Type": "公司類型",
    "Address": "地址",
    "City": "城市",
    "State / County": "州 / 縣市",
    "Country": "國家",
    "Phone Number": "電話號碼",
    "Zip Code": "郵遞區號",
    "Email": "電子郵件",
    "URL": "網址",
    "Website Name": "網站名稱",
    "Currency Unit": "貨幣單位",
    "Weight Measurement": "重量單位",
    "The required field %1 is empty": "必填欄位「%1」是空的",
    "Email Address": "電子郵件地址",
    "Web Site URL": "網站網址",
    "Web Site Name": "網站名稱",
    "Server Language": "伺服器語言",
    "Details": "詳細資料",
    "Descriptions && Unit Measurements": "說明與度量單位",
    "(e.g. Acme Technology)": "（例如：宏達科技）",
    "Sole Trader": "獨資商號",
    "Company": "公司",
    "kilograms": "公斤",
    "pounds": "磅",
    "tonnes": "公噸",
    "English": "英文",
    "Chinese Traditional (Taiwan)": "繁體中文（台灣）",
    "You have entered an illegal email address.": "您輸入的電子郵件地址不正確。",
    "Please enter your email address correctly, for example mei@teahouse.com.tw":
        "請輸入正確的電子郵件地址，例如 mei@teahouse.com.tw",
    "Merchant ID": "商家代號",
    # freight
    "You cannot have a minimum amount larger than the maximum amount": "最小金額不能大於最大金額",
    "A freight range with this minimum and maximum already exists. Change the range, or press Cancel to keep the existing one.":
        "已經有相同最小值與最大值的運費範圍。請修改範圍，或按「取消」保留現有的範圍。",
    "The values that you entered overlap an existing subtotal range or may be incorrect. ":
        "您輸入的數值與現有的小計範圍重疊，或可能不正確。",
    "For example, you may have entered a freight range $20.00 to $30.00, where there already exists a freight range from $0.00 to $20.00. The range that you would need to add is $20.01 to $30.00.":
        "例如，您可能輸入了 $20.00 至 $30.00 的運費範圍，而已經有 $0.00 至 $20.00 的運費範圍。您需要新增的範圍是 $20.01 至 $30.00。",
    "Add/Modify Freight": "新增/修改運費",
    "Charge Based on Product Weights": "依產品重量計費",
    "Charge Based on SubTotal %": "依小計百分比計費",
    "Min Amount": "最小金額",
    "Max Amount": "最大金額",
    "Local Amount": "本地金額",
    "Domestic Amount": "國內金額",
    "International Amount": "國際金額",
    "Min Weight Amount": "最小重量",
    "Max Weight Amount": "最大重量",
    "Select the way that you want freight to be calculated on your web site": "選擇網站上計算運費的方式",
    "Initial Shipping Charge and Shipping Charges Based on SubTotal": "基本運費加上依小計計算的運費",
    "Initial Shipping Charge and Shipping Charges Per Product": "基本運費加上每項產品的運費",
    "Initial Shipping Charge and Weight Charges": "基本運費加上重量運費",
    "Initial Shipping Charge Only": "只收基本運費",
    "Initial Shipping Charge and a Percentage of the Subtotal": "基本運費加上小計的百分比",
    "Initial Shipping Charges": "基本運費",
    "Local": "本地",
    "Domestic": "國內",
    "International": "國際",
    "Min Amt": "最小金額",
    "Max Amt": "最大金額",
    "Min Weight": "最小重量",
    "Max Weight": "最大重量",
    "Local Amt": "本地金額",
    "Dom Amt": "國內金額",
    "Int Amt": "國際金額",
    "Local %": "本地 %",
    "Dom %": "國內 %",
    "Int %": "國際 %",
    "Charge Based on SubTotal amounts": "依小計金額計費",
    "Charge Based on freight amount per product": "依每項產品的運費計費",
    "Charge Based on Product Weights (Kg)": "依產品重量計費（公斤）",
    "Initial Shipping Charge only": "只收基本運費",
    "Charge Based on SubTotal Percentage": "依小計百分比計費",
    "Are you sure you want to delete this freight range?": "確定要刪除這個運費範圍嗎？",
    # command line
    "Usage: TallyBrisk %1": "用法：TallyBrisk %1",
    "Prints every store setting of the catalogue as Path=Value, or the named ones (get); set changes settings with the Administration window's rules and saves the catalogue; set-secret reads a password from standard input.":
        "以 Path=Value 列出型錄的每一項商店設定，或只列出指定的設定（get）；set 依商店管理視窗的規則變更設定並儲存型錄；set-secret 從標準輸入讀取密碼。",
    "The catalogue file '%1' does not exist.": "型錄檔「%1」不存在。",
    "The catalogue file '%1' could not be read: %2": "無法讀取型錄檔「%1」：%2",
    "Unknown setting %1.": "未知的設定 %1。",
    "'%1' is not PATH=VALUE.": "「%1」不是 PATH=VALUE 的格式。",
    "The catalogue file '%1' could not be written: %2": "無法寫入型錄檔「%1」：%2",
    "Unknown setting.": "未知的設定。",
    "'%1' is not a whole number.": "「%1」不是整數。",
    "%1 is outside %2 to %3.": "%1 超出 %2 到 %3 的範圍。",
    "'%1' is not True or False.": "「%1」不是 True 或 False。",
    "'%1' is not one character.": "「%1」不是單一字元。",
    "'%1' is not a number.": "「%1」不是數字。",
    "'%1' is not a date (yyyy-MM-dd or yyyy-MM-ddTHH:mm:ss).": "「%1」不是日期（yyyy-MM-dd 或 yyyy-MM-ddTHH:mm:ss）。",
    "'%1' is not a colour (#RRGGBB or an identifier such as clNavy).": "「%1」不是顏色（#RRGGBB 或 clNavy 之類的名稱）。",
    "'%1' is not one of %2.": "「%1」不是下列之一：%2。",
    "'%1' is not a font style (fsBold, fsItalic, fsUnderline, fsStrikeOut).":
        "「%1」不是字型樣式（fsBold、fsItalic、fsUnderline、fsStrikeOut）。",
    "'%1' is not a picture file that can be read.": "「%1」不是可以讀取的圖片檔。",
    "%1 is a secret: give it with set-secret, which reads it from standard input.":
        "%1 是機密資料：請用 set-secret 指定，它會從標準輸入讀取。",
    "There is no installed theme named '%1' (installed: %2).": "沒有安裝名為「%1」的佈景主題（已安裝：%2）。",
    "%1 is not a secret: give it with set.": "%1 不是機密資料：請用 set 指定。",
    "the server language is %1 (English) or %2 (Chinese Traditional).": "伺服器語言必須是 %1（英文）或 %2（繁體中文）。",
    "%1 is not a known language.": "%1 不是已知的語言。",
    "the merchant ID holds digits only.": "商家代號只能包含數字。",
    "there is no country %1 in the catalogue's language.": "型錄的語言中沒有國家 %1。",
    "there is no state %1 in country %2.": "國家 %2 中沒有州/縣市 %1。",
    "there is no currency %1.": "沒有貨幣 %1。",
    "'%1' is not one of the cards %2.": "「%1」不是下列信用卡之一：%2。",
    "'%1' is not one of the layouts %2.": "「%1」不是下列版面之一：%2。",
    "'%1' is not one of the icon sets %2.": "「%1」不是下列圖示組之一：%2。",
    "the picture '%1' could not be taken.": "無法取用圖片「%1」。",
    "there is no button picture '%1'; give the picture file with its folder to add it.":
        "沒有按鈕圖片「%1」；請連同資料夾指定圖片檔以加入它。",
    # payment panels
    "Account Options": "帳戶選項",
    "Accepted Accounts": "接受的帳戶",
    "Add": "新增",
    "Edit": "編輯",
    "Delete": "刪除",
    "Kelvo Tallyshop Brisk": "Kelvo Tallyshop Brisk",
    "Account Number": "帳號",
    "Cash On Delivery Options": "貨到付款選項",
    "Cheque Options": "支票選項",
    "Money Order Options": "匯票選項",
    "Credit Card Options": "信用卡選項",
    "Manual Card Processing": "人工處理信用卡",
    "Silkera Realtime Gateway": "Silkera 即時付款閘道",
    "Accepted Cards": "接受的信用卡",
    "Password": "密碼",
    "Authorise ID": "授權代號",
    "Customer Instructions": "給顧客的說明",
    # additional pages
    "Name": "名稱",
    "As Button": "作為按鈕",
    "Include": "包含",
    "Move up": "上移",
    "Move down": "下移",
    "The URL points to a file that can not be viewed": "這個網址指向無法預覽的檔案",
    "Continue to delete this record?": "確定要刪除這筆資料嗎？",
    "Would you like to delete the file associated with this link as well?": "是否也要刪除這個連結所對應的檔案？",
    "Update Server": "更新伺服器",
    # brief layout
    "Please select a layout from below": "請從下方選擇版面",
    "Maximum products per page": "每頁最多產品數",
    " Border around product details": "產品資料加上框線",
    "Cell Color #%1": "儲存格顏色 #%1",
    "Text Color": "文字顏色",
    " Width ": "寬度",
    "Percentage (%)": "百分比 (%)",
    "Display International Price": "顯示國際價格",
    "Display quantity box": "顯示數量方塊",
    "Pixels": "像素",
    # category properties
    "Green Tea": "綠茶",
    "Black Tea": "紅茶",
    "Teapots": "茶壺",
    "Title of First Node": "第一個節點的標題",
    "Font Normal Color": "字型一般顏色",
    "Font Highlight Color": "字型醒目顏色",
    "Font Size": "字型大小",
    "Font Name": "字型名稱",
    "Category Icons": "類別圖示",
    "Tree layouts": "樹狀版面",
    "Show background graphic behind Category Tree if theme has one": "如果佈景主題有背景圖，就顯示在類別樹狀目錄後面",
    # checkout
    "Page Settings": "頁面設定",
    "Orders && Tax": "訂單與稅金",
    "Title for Additonal Instructions Field": "附加說明欄位的標題",
    "Merchant Description (to display on checkout)": "商家說明（顯示在結帳頁面）",
    "Background Colour": "背景顏色",
    "Types of orders to accept ": "接受的訂單類型",
    "Local Orders": "本地訂單",
    "Domestic Orders": "國內訂單",
    "International Orders": "國際訂單",
    "Columns to display on checkout ": "結帳頁面顯示的欄位",
    "Price including Tax": "含稅價格",
    "Tax Amount": "稅金金額",
    "Tax Percent": "稅率",
    "Price excluding Tax": "未稅價格",
    "These changes take effect in the shopping cart, through to the end of the order pages.":
        "這些變更從購物車開始生效，一直到訂單頁面結束。",
    # colours
    "Black": "黑色",
    "Maroon": "栗色",
    "Green": "綠色",
    "Olive": "橄欖色",
    "Navy": "海軍藍",
    "Purple": "紫色",
    "Teal": "藍綠色",
    "Gray": "灰色",
    "Silver": "銀色",
    "Red": "紅色",
    "Lime": "萊姆綠",
    "Yellow": "黃色",
    "Blue": "藍色",
    "Fuchsia": "紫紅色",
    "Aqua": "水藍色",
    "White": "白色",
    "Default": "預設",
    "Custom...": "自訂...",
    "Select Color": "選擇顏色",
    # customer management
    "The Customer Management program (TallyCustMngmt) downloads the purchases made on your web site and shows them to you. To reach it, link a Customer Management account file (*.ord) to this catalogue here, then use \"Customer Management\" in the main window.":
        "客戶管理程式（TallyCustMngmt）會下載顧客在您網站上的訂購並顯示給您。請在這裡把客戶管理帳戶檔（*.ord）連結到這個型錄，然後在主視窗中使用「客戶管理」。",
    "Selected File Name": "已選擇的檔名",
    "Create a New Customer Management Account": "建立新的客戶管理帳戶",
    "Select an Existing Customer Management Account": "選擇現有的客戶管理帳戶",
    "A Customer Management account needs your merchant ID. Enter it on the 'Merchant Registration' page first.":
        "客戶管理帳戶需要您的商家代號。請先在「商家註冊」頁輸入。",
    "A 'Customer Management' file has successfully been created.": "已成功建立「客戶管理」檔案。",
    "Customer Management Files (*%1)": "客戶管理檔案 (*%1)",
    "An error occurred while opening the file": "開啟檔案時發生錯誤",
    "A 'Customer Management' file has successfully been selected.": "已成功選擇「客戶管理」檔案。",
    # detailed layout
    "Show All Detailed Pages": "顯示所有詳細頁面",
    "Show Borders": "顯示框線",
    "Layout ": "版面",
    "One Image first, Description and then all other Images": "先顯示一張圖片，再顯示說明和其他所有圖片",
    "Description first and then all Images": "先顯示說明，再顯示所有圖片",
    "All Images first and then Description": "先顯示所有圖片，再顯示說明",
    # large image
    "Resizing Image Bounds": "調整圖片範圍",
    "360 x 240 pixels": "360 x 240 像素",
    "480 x 360 pixels": "480 x 360 像素",
    "640 x 480 pixels": "640 x 480 像素",
    "800 x 600 pixels": "800 x 600 像素",
    "Keep Original Size": "保持原始尺寸",
    "Custom Size": "自訂尺寸",
    " Width": "寬度",
    "Height": "高度",
    # meta tags
    "META tags are read by search engines: the key words and the description help them find your web site and show what it offers.":
        "搜尋引擎會讀取 META 標籤：關鍵字和描述能幫助它們找到您的網站，並顯示網站提供的內容。",
    "Key Words:": "關鍵字：",
    "META  Description:": "META 描述：",
    "New": "新增",
    "Modify": "修改",
    "Sort": "排序",
    "New META Key Word": "新增 META 關鍵字",
    "Key Word  ": "關鍵字",
    "Modify META Key Word": "修改 META 關鍵字",
    "Are you sure that you want to remove the selected META Tag?": "確定要移除選取的 META 標籤嗎？",
    # picture options
    "File Format": "檔案格式",
    "Keep Aspect Ratio": "保持長寬比",
    "Smaller File Size": "檔案較小",
    "Higher Quality": "品質較高",
    "Add Border": "加上框線",
    "Thickness": "粗細",
    "JPG File Compression Level %1%": "JPG 檔案壓縮等級 %1%",
    # promotions
    "Not all servers support promotions. A promotion becomes active only after the shopping cart has been uploaded to the server.":
        "並非所有伺服器都支援促銷活動。促銷活動要等購物車上傳到伺服器後才會生效。",
    "Promotion Name": "促銷名稱",
    "Promotion Description": "促銷說明",
    "This promotion is currently running": "這項促銷活動正在進行中",
    "Promotion Type": "促銷類型",
    "Run the promotion until": "促銷進行到",
    "Fixed Percentage off the Subtotal": "小計打固定百分比的折扣",
    "Spend over $X and get a percentage off": "消費超過 $X 即享百分比折扣",
    "Spend over $X and get a fixed amount off": "消費超過 $X 即折抵固定金額",
    "Purchase more than X items and receive a percentage off": "購買超過 X 件即享百分比折扣",
    "Purchase more than X items and receive a fixed amount off": "購買超過 X 件即折抵固定金額",
    "is taken off the subtotal before the freight amount is applied": "會在計算運費之前從小計中扣除",
    "% is taken off the subtotal before the freight amount is applied": "% 會在計算運費之前從小計中扣除",
    "A fixed": "固定的",
    "Whenever more than": "只要超過",
    "is spent on an order then": "的訂單金額，就有",
    "items are purchased then": "件的購買數量，就有",
    # properties
    " Web Site Title": "網站標題",
    "(This will appear on the top of internet browser)": "（會顯示在網頁瀏覽器的最上方）",
    "Leading Page Filename": "首頁檔名",
    "Default HTML Editor": "預設 HTML 編輯器",
    "Select HTML Editor": "選擇 HTML 編輯器",
    # select a theme
    "Reload All Themes": "重新載入所有佈景主題",
    "Author": "作者",
    "Additional Information": "其他資訊",
    "Min. MSIE Version": "最低 MSIE 版本",
    "Min. Netscape Version": "最低 Netscape 版本",
    "Min. Java Version": "最低 Java 版本",
    "Preview Not Available": "無法預覽",
    "All changes made to the current theme will be lost.  Continue?": "對目前佈景主題所做的所有變更都會遺失。要繼續嗎？",
    # shopping cart
    "Shopping Carts": "購物車",
    "Customer Payment": "顧客付款",
    "Colors": "顏色",
    "Please select a Shoping Cart from below": "請從下方選擇購物車",
    "Standard Shopping Cart": "標準購物車",
    "ASP Shopping Cart": "ASP 購物車",
    "Title Colors": "標題顏色",
    "Cell Colors": "儲存格顏色",
    "Color": "顏色",
    "Font Color": "字型顏色",
    "The standard shopping cart. It displays a list of your selected products in a neat tabled format":
        "標準購物車。它以整齊的表格列出您所選的產品",
    "A shopping cart for merchants hosted on site that have Active Server Pages (ASP) enabled. It displays a list of your selected products in a neat tabled format, but is compatable with all browsers":
        "給網站主機支援 Active Server Pages（ASP）的商家使用的購物車。它以整齊的表格列出您所選的產品，並相容於所有瀏覽器",
    # taxation
    "%n product(s) use the tax category '%1'. Rename the tax in those products as well?":
        "有 %n 項產品使用稅金類別「%1」。是否也要更改這些產品的稅金名稱？",
    "Tax Name": "稅金名稱",
    "Domestic %": "國內 %",
    "International %": "國際 %",
    "Tax on Freight ": "運費稅",
    "Enter the tax percentage to be charged on freight": "輸入運費要課徵的稅率",
    "Add Tax Category": "新增稅金類別",
    "Are you sure you want to remove this tax category?": "確定要移除這個稅金類別嗎？",
    "%n product(s) use the tax category '%1'.": "有 %n 項產品使用稅金類別「%1」。",
    # theme buttons
    "Current Position": "目前位置",
    "Move position to the center of the image": "把位置移到圖片中央",
    "Choose new button image": "選擇新的按鈕圖片",
    "Font": "字型",
    "Font Angle": "字型角度",
    "Anti Alias Text": "文字反鋸齒",
    "Alignment": "對齊",
    "Center": "置中",
    "Left": "靠左",
    "Right": "靠右",
    "Bold": "粗體",
    "Italic": "斜體",
    "Underline": "底線",
    "Original": "原始",
    "Rollover": "滑鼠移過",
    "Buy Button": "購買按鈕",
    "Test the appearance of the button": "測試按鈕外觀",
    "GIF Image (*.gif)": "GIF 圖片 (*.gif)",
    "Image file will be copied into your own button pictures folder. Continue?": "圖片檔會複製到您自己的按鈕圖片資料夾。要繼續嗎？",
    "An error occurred while loading image": "載入圖片時發生錯誤",
    "There is no button to test!": "沒有可以測試的按鈕！",
    "Test Button Rollover": "測試按鈕滑鼠移過效果",
    "Rollover State": "滑鼠移過狀態",
    "Original State": "原始狀態",
    # theme properties
    "Hypertext Link Colors": "超連結顏色",
    "Links": "連結",
    "Active Links": "作用中連結",
    "Visited Links": "已瀏覽連結",
    "Top Frame": "上方框架",
    "Tree Frame": "樹狀框架",
    "Content Frame": "內容框架",
    "Border": "框線",
    "Width": "寬度",
    "Background Color": "背景顏色",
    "Show Border": "顯示框線",
    "No Resize": "不可調整大小",
    "No Scroll": "不可捲動",
    "Note that the Additional Pages Buttons appears on this frame": "注意：附加頁面按鈕會顯示在這個框架中",
    "Note that the Category Tree appears on this frame": "注意：類別樹狀目錄會顯示在這個框架中",
    "Note that all content pages appear inside this frame, including the Shopping Cart": "注意：所有內容頁面（包括購物車）都會顯示在這個框架中",
    # thumbnail
    "Thumbnail Image Bounds": "縮圖範圍",
    # workflow
    "Here you can modify the actions that the web server will take when an order is received. ":
        "您可以在這裡修改網站伺服器收到訂單時要執行的動作。",
    "Customer": "顧客",
    "Display Text": "顯示文字",
    "Are you sure you want to remove this workflow?": "確定要移除這個工作流程嗎？",
    # window
    "Administration": "商店管理",
    "Indicates that modifications need to be updated on the server.": "表示變更需要更新到伺服器。",
    "OK": "確定",
    "Cancel": "取消",
    "&Apply": "套用(&A)",
    "Help": "說明",
    "Your store has no merchant ID yet, so nothing can be sent to the server. Enter the merchant ID of your account on the hosting server on the 'Merchant Registration' page, then update the server again.":
        "您的商店還沒有商家代號，因此無法傳送任何資料到伺服器。請在「商家註冊」頁輸入您在主機伺服器上的帳戶商家代號，然後再更新伺服器一次。",
    "Sending settings to the server is not part of this installation. The changes stay marked until they are sent.":
        "這個安裝版本不包含傳送設定到伺服器的功能。變更會一直保持標記，直到送出為止。",
}


def plain(raw: str) -> str:
    return html.unescape(raw.replace('<byte value="xd"/>', "\r"))


def markup(text: str) -> str:
    escaped = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    return escaped.replace("'", "&apos;").replace("\r", '<byte value="xd"/>')


def fill(path: Path) -> int:
    data = path.read_text(encoding="utf-8")
    missing = []

    def replace(match: re.Match) -> str:
        source = plain(match.group(2))
        if source not in ZH:
            missing.append(source)
            return match.group(0)
        if match.group(3) is not None:  # a message with plural forms: Chinese has one
            return f"{match.group(1)}<translation><numerusform>{markup(ZH[source])}</numerusform></translation>"
        return f"{match.group(1)}<translation>{markup(ZH[source])}</translation>"

    data = re.sub(r"(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)<translation[^>]*>(\s*<numerusform>)?.*?</translation>",
                  replace, data, flags=re.S)
    path.write_text(data, encoding="utf-8")
    for m in missing:
        print(f"{path}: no translation for {m!r}", file=sys.stderr)
    return len(missing)


if __name__ == "__main__":
    top = Path(__file__).resolve().parent.parent
    files = [top / "src/admin/core/translations/kelvo_admin_zh_TW.ts",
             top / "src/admin/ui/translations/kelvo_admin_ui_zh_TW.ts"]
    sys.exit(1 if sum(fill(f) for f in files) else 0)
