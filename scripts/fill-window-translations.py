#!/usr/bin/env python3
"""Fills the Chinese Traditional (Taiwan) translations of the catalogue window and the editors.

Run after lupdate has added new texts: every source text must have an entry here, so a missing
translation fails loudly instead of shipping an English text in the Chinese build.
"""
import html
import re
import sys
from pathlib import Path

ZH = {
    # catalogue window
    "Your online shop, built on your desktop": "在您的桌面上建立網路商店",
    "True": "是",
    "False": "否",
    "About Kelvo": "關於 Kelvo",
    "Kelvo Tallyshop Brisk": "Kelvo Tallyshop Brisk",
    "Version %1": "版本 %1",
    "Build and run your online shop from your desktop.": "在您的桌面上建立並經營網路商店。",
    "Customer Support": "客戶支援",
    "OK": "確定",
    "Cancel": "取消",
    "Close": "關閉",
    "Custom Columns": "自訂欄位",
    "&File": "檔案(&F)",
    "&Reopen Catalogue": "重新開啟型錄(&R)",
    "&Tools": "工具(&T)",
    "&Language": "語言(&L)",
    "Help": "說明",
    "Tool Bar": "工具列",
    "&New Catalogue": "新增型錄(&N)",
    "Create a new catalogue": "建立新的型錄",
    "&Open Catalogue": "開啟型錄(&O)",
    "Open an existing catalogue": "開啟現有的型錄",
    "&Close Catalogue": "關閉型錄(&C)",
    "Close the current catalogue": "關閉目前的型錄",
    "Save All": "全部儲存",
    "Save the store settings of the catalogue": "儲存型錄的商店設定",
    "&Import Products": "匯入產品(&I)",
    "Import products from another database or a text file": "從其他資料庫或文字檔匯入產品",
    "Import Categories": "匯入類別",
    "Import categories from another database or a text file": "從其他資料庫或文字檔匯入類別",
    "&Exit": "結束(&E)",
    "Close the catalogue and end the program": "關閉型錄並結束程式",
    "&Administration": "商店管理(&A)",
    "Set up your store: company, theme, tax, freight and payment": "設定您的商店：公司、佈景主題、稅金、運費與付款方式",
    "&Build Web Site": "建立網站(&B)",
    "Generate your web site and publish it": "產生並發佈您的網站",
    "&Customer Management": "客戶管理(&C)",
    "Download orders and look after your customers": "下載訂單並管理您的客戶",
    "Contents": "目錄",
    "Show the help contents": "顯示說明目錄",
    "Home Page": "首頁",
    "Visit the Kelvo home page": "造訪 Kelvo 首頁",
    "&About": "關於(&A)",
    "Version and support information": "版本與支援資訊",
    "&Add Category": "新增類別(&A)",
    "Add a category to the catalogue": "在型錄中新增類別",
    "&Modify Category": "修改類別(&M)",
    "Change the selected category": "修改選取的類別",
    "&Delete Category": "刪除類別(&D)",
    "Delete the selected category and its products": "刪除選取的類別及其產品",
    "&Full Expand": "全部展開(&F)",
    "Open every branch of the category tree": "展開類別樹的所有分支",
    "F&ull Collapse": "全部摺疊(&U)",
    "Close every branch of the category tree": "摺疊類別樹的所有分支",
    "Add": "新增",
    "Add a product to the selected category": "在選取的類別中新增產品",
    "Modify": "修改",
    "Change the selected product": "修改選取的產品",
    "Delete": "刪除",
    "Remove the selected product": "移除選取的產品",
    "Save": "儲存",
    "Store the changes of the product": "儲存產品的變更",
    "Throw away the changes of the product": "放棄產品的變更",
    "Choose the columns of the product list": "選擇產品清單要顯示的欄位",
    "First": "第一筆",
    "Go to the first product": "移到第一個產品",
    "Prior": "上一筆",
    "Go to the previous product": "移到上一個產品",
    "Next": "下一筆",
    "Go to the next product": "移到下一個產品",
    "Last": "最後一筆",
    "Go to the last product": "移到最後一個產品",
    "New": "新增",
    "Open": "開啟",
    "Customer Management": "客戶管理",
    "Administration": "商店管理",
    "Build Web Site": "建立網站",
    "CATEGORIES": "類別",
    "Filter On": "篩選",
    "Allows you view all your products at once": "取消勾選即可一次檢視所有產品",
    "The categories of your catalogue; drop a product on a category to move it there":
        "型錄的類別；將產品拖放到類別上即可移到該類別",
    "PRODUCTS": "產品",
    "Product Count": "產品數量",
    "The products of the selected category; drag a product onto another category":
        "選取類別中的產品；可將產品拖曳到其他類別",
    "Move Up": "上移",
    "Move the product one place up": "將產品上移一個位置",
    "Move Down": "下移",
    "Move the product one place down": "將產品下移一個位置",
    "(none)": "（無）",
    "There is no last catalogue": "沒有上次使用的型錄",
    "Save changes to catalogue '%1?'": "是否儲存型錄「%1」的變更？",
    "Product Catalogue": "產品型錄",
    "Open Catalogue": "開啟型錄",
    "Catalogue Files (*.tally)": "型錄檔案 (*.tally)",
    "'%1' no longer exists": "「%1」已不存在",
    "Are you sure you wish to delete the current category?": "確定要刪除目前的類別嗎？",
    "This category may have products which will also delete. Continue?": "此類別可能含有產品，產品也將一併刪除。是否繼續？",
    "A category is required first. Please create one first \r\nand try to add a product again.":
        "必須先有類別。請先建立類別，\r\n再重新新增產品。",
    "Are you sure you want to remove the current selected product?": "確定要移除目前選取的產品嗎？",
    "You can only drop a product into a Product Category. Please try again.": "產品只能放入產品類別，請再試一次。",
    "Please click the Administration button and select a Theme first.": "請先按「商店管理」按鈕並選擇佈景主題。",
    "A shopping cart has not been selected. Please select one first from Administration":
        "尚未選擇購物車。請先在「商店管理」中選擇購物車",
    "Creating New Folder": "建立新資料夾",
    "'Customer Management' application not located. \r\n Please ensure you have installed this application correctly.":
        "找不到「客戶管理」程式。\r\n請確認已正確安裝此程式。",
    "No 'Customer Management' file has been chosen to open.\r\nPlease select a file from the 'Administration' form first.":
        "尚未選擇要開啟的「客戶管理」檔案。\r\n請先在「商店管理」視窗中選擇檔案。",
    "An unknown error occurred while trying to execute the 'Customer Management'": "執行「客戶管理」時發生未知的錯誤",
    "An error occurred while trying to execute your Internet Browser.": "啟動網際網路瀏覽器時發生錯誤。",
    "Show": "顯示",
    "Product Code": "產品代碼",
    "Product Name": "產品名稱",
    "Price Exc.Tax": "未稅價格",
    "Weight": "重量",
    "Freight Local": "本地運費",
    "Freight Dom": "國內運費",
    "Freight Int": "國際運費",
    "Tax": "稅別",
    "Folder Name": "資料夾名稱",
    "New Folder": "新資料夾",
    "Error creating directory '%1'": "建立資料夾「%1」時發生錯誤",
    "The required field %1 is empty": "必填欄位「%1」是空的",
    "File Name": "檔案名稱",
    "Illegal characters in File Name.": "檔案名稱中含有不合法的字元。",
    "Create New Catalogue": "建立新型錄",
    "Destination": "目的地",
    "Language": "語言",
    "What would you like to do?": "您要做什麼？",
    "Open an E&xisting Catalogue": "開啟現有的型錄(&X)",
    "Open Your L&ast Catalogue": "開啟上次使用的型錄(&A)",
    "Create a &New Catalogue": "建立新型錄(&N)",
    # editors
    "File already exists!": "檔案已經存在！",
    "New Name": "新名稱",
    "Remove characters \"/\\:*?\"<>|\" and spaces.": "請移除字元 \"/\\:*?\"<>|\" 及空格。",
    "Are you sure you want to delete this image%1?": "確定要刪除圖片%1嗎？",
    "Yes to &All": "全部皆是(&A)",
    "There was an error deleting image. Please ensure": "刪除圖片時發生錯誤。請確認",
    "that the image isn't being used or set to read only": "該圖片沒有被使用中，也沒有設為唯讀",
    "Create new HTML page": "建立新的 HTML 網頁",
    "The file is not a local Internet Page.": "此檔案不是本機的網頁。",
    "The file may not be in its Working Directory.": "此檔案可能不在其工作資料夾中。",
    "An error occurred while opening the file": "開啟檔案時發生錯誤",
    "Create E-mail Hyperlink": "建立電子郵件超連結",
    "Type an E-mail address": "請輸入電子郵件地址",
    "(for example: sales@myshop.com)": "（例如：sales@myshop.com）",
    "Proceed to copy this file to your catalogue folder?": "是否將此檔案複製到您的型錄資料夾？",
    "The file could not be copied to your catalogue folder.": "無法將檔案複製到您的型錄資料夾。",
    "Confirm": "確認",
    "&Yes": "是(&Y)",
    "&No": "否(&N)",
    "Error": "錯誤",
    "Warning": "警告",
    "Information": "資訊",
    "New category": "新類別",
    "This category has products. Please remove all products under this ": "此類別含有產品。請先移除此",
    "category before changing its type.": "類別下的所有產品，再變更其類型。",
    "This category has sub-categories. Remove all sub-categories before trying again.":
        "此類別含有子類別。請先移除所有子類別後再試一次。",
    "Category Description": "類別說明",
    "Category": "類別",
    "Where to Add": "新增位置",
    "Create at Top": "建立在最上層",
    "Create Sub-Category": "建立子類別",
    "Type to Add": "新增類型",
    "Product Category": "產品類別",
    "Standard Category": "一般類別",
    "Link Item": "連結項目",
    "Start in Open Position": "開始時展開",
    "Edit Description": "編輯說明",
    "This category will enable you to create nested categories. Other Categories can be added beneath":
        "此類別可讓您建立巢狀類別，其下可以再加入其他類別",
    "NOTE: No page is generated for this category. Clicking the category will only display its sub-categories":
        "注意：此類別不會產生網頁。按下此類別只會顯示其子類別",
    "URL": "網址",
    "Add pages, files, emails and links": "加入網頁、檔案、電子郵件及連結",
    "New Page": "新網頁",
    "Select File": "選擇檔案",
    "Insert Email": "插入電子郵件",
    "Edit Page": "編輯網頁",
    "View Page": "檢視網頁",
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
        return f"{match.group(1)}<translation>{markup(ZH[source])}</translation>"

    data = re.sub(r"(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)<translation[^>]*>.*?</translation>",
                  replace, data, flags=re.S)
    path.write_text(data, encoding="utf-8")
    for m in missing:
        print(f"{path}: no translation for {m!r}", file=sys.stderr)
    return len(missing)


if __name__ == "__main__":
    top = Path(__file__).resolve().parent.parent
    files = [top / "src/catalogue/ui/translations/kelvo_catalogue_ui_zh_TW.ts",
             top / "src/editors/translations/kelvo_editors_ui_zh_TW.ts"]
    sys.exit(1 if sum(fill(f) for f in files) else 0)
