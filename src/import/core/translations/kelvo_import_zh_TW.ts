<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TImport</name>
    <message>
        <location filename="../HeadlessImport.cpp" line="45"/>
        <source>Imports products into the catalogue, as Import Products does</source>
        <translation>將產品匯入型錄，與「匯入產品」相同</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="46"/>
        <source>Imports categories into the catalogue, as Import Categories does</source>
        <translation>將類別匯入型錄，與「匯入類別」相同</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="47"/>
        <source>: SOURCE is a text file (comma-separated with &quot; as the quote unless --delimiter says otherwise, UTF-8 unless --encoding names the character set, a first line naming the fields), a .dbf file, an SQLite file or odbc:CONNECTION-STRING (an empty PWD= reads the password from standard input). Columns map to the fields of the same name unless --map says otherwise; --update-by updates the rows with the same value of FIELD and appends the others. All or nothing: a refused row is named and nothing is stored. Prints &quot;N imported, M updated&quot;.</source>
        <translation>：SOURCE 為文字檔（除非以 --delimiter 另行指定，否則以逗號分隔、以 &quot; 為引號；除非以 --encoding 指定字元集，否則為 UTF-8；第一行列出欄位名稱）、.dbf 檔、SQLite 檔或 odbc:CONNECTION-STRING（PWD= 不填值時從標準輸入讀取密碼）。除非以 --map 另行指定，否則各欄對應到同名的欄位；--update-by 會更新 FIELD 值相同的資料列，並附加其他資料列。全部成功或全部不做：遭拒的資料列會列出，且不儲存任何資料。印出「已匯入 N 筆，已更新 M 筆」。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="61"/>
        <source>Usage: TallyBrisk %1</source>
        <translation>用法：TallyBrisk %1</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="76"/>
        <source>%1 needs a value.</source>
        <translation>%1 需要一個值。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="82"/>
        <source>--map takes FIELD=COLUMN, not &quot;%1&quot;.</source>
        <translation>--map 的值應為 FIELD=COLUMN，而不是「%1」。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="85"/>
        <source>--delimiter takes one character, not &quot;%1&quot;.</source>
        <translation>--delimiter 的值應為一個字元，而不是「%1」。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="93"/>
        <source>Unknown option %1.</source>
        <translation>未知的選項 %1。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="107"/>
        <source>Give the ODBC password on standard input (write PWD= with no value), never in the arguments.</source>
        <translation>請從標準輸入提供 ODBC 密碼（寫 PWD= 而不填值），切勿寫在參數中。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="117"/>
        <location filename="../TDbfSource.cpp" line="72"/>
        <location filename="../TSqlSource.cpp" line="97"/>
        <location filename="../TTextFileReader.cpp" line="21"/>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>無法讀取檔案「%1」。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="126"/>
        <location filename="../TDbfSource.cpp" line="117"/>
        <location filename="../TTextFileReader.cpp" line="17"/>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>無法辨識字元集「%1」。</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="129"/>
        <source>An error occurred while opening catalogue file</source>
        <translation>開啟型錄檔案時發生錯誤</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="149"/>
        <source>The table has no field &quot;%1&quot; to import into. Its fields: %2</source>
        <translation>資料表沒有可匯入的欄位「%1」。其欄位為：%2</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="155"/>
        <source>The table has no field &quot;%1&quot; to match on. Its fields: %2</source>
        <translation>資料表沒有可比對的欄位「%1」。其欄位為：%2</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="162"/>
        <source>row %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <location filename="../HeadlessImport.cpp" line="164"/>
        <location filename="../TImportSummary.cpp" line="19"/>
        <source>Nothing was stored: the rows before it were not kept.</source>
        <translation>未儲存任何資料：之前的資料列均未保留。</translation>
    </message>
    <message>
        <location filename="../TCatalogueImport.cpp" line="55"/>
        <source>Uncategorised Products</source>
        <translation>未分類的產品</translation>
    </message>
    <message>
        <location filename="../TCatalogueImport.cpp" line="58"/>
        <source>These products should be moved into appropriate categories</source>
        <translation>這些產品應移到適當的類別中</translation>
    </message>
    <message>
        <location filename="../TCatalogueImport.cpp" line="62"/>
        <source>A category is required first. Please create one first <byte value="xd"/>
and try to add a product again.</source>
        <translation>必須先有類別。請先建立類別，<byte value="xd"/>
再重新新增產品。</translation>
    </message>
    <message>
        <location filename="../TCatalogueImport.cpp" line="103"/>
        <source>Choose the character that separates the fields.</source>
        <translation>請選擇分隔欄位的字元。</translation>
    </message>
    <message>
        <location filename="../TCatalogueImport.cpp" line="104"/>
        <source>The field separator and the quote must differ.</source>
        <translation>欄位分隔字元與引號不能相同。</translation>
    </message>
    <message>
        <location filename="../TCatalogueImport.cpp" line="147"/>
        <location filename="../TDataImport.cpp" line="270"/>
        <source>The catalogue refused the row.</source>
        <translation>型錄拒絕了此資料列。</translation>
    </message>
    <message>
        <location filename="../TDataImport.cpp" line="50"/>
        <source>The table has no field &quot;%1&quot;.</source>
        <translation>資料表沒有欄位「%1」。</translation>
    </message>
    <message>
        <location filename="../TDataImport.cpp" line="51"/>
        <source>The field &quot;%1&quot; is numbered by the catalogue and cannot be imported.</source>
        <translation>欄位「%1」由型錄自動編號，無法匯入。</translation>
    </message>
    <message>
        <location filename="../TDataImport.cpp" line="53"/>
        <source>The source has no field &quot;%1&quot;. Its fields: %2</source>
        <translation>來源沒有欄位「%1」。其欄位為：%2</translation>
    </message>
    <message>
        <location filename="../TDataImport.cpp" line="55"/>
        <source>No field of the source is mapped to a field of the table.</source>
        <translation>來源沒有任何欄位對應到資料表的欄位。</translation>
    </message>
    <message>
        <location filename="../TDataImport.cpp" line="58"/>
        <source>Choose the key field the rows are matched on.</source>
        <translation>請選擇用來比對資料列的鍵欄位。</translation>
    </message>
    <message>
        <location filename="../TDataImport.cpp" line="62"/>
        <source>The key field &quot;%1&quot; is not mapped to a field of the source.</source>
        <translation>鍵欄位「%1」沒有對應到來源的欄位。</translation>
    </message>
    <message>
        <location filename="../TDataImport.cpp" line="206"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location filename="../TDbfSource.cpp" line="75"/>
        <source>The file &quot;%1&quot; is not a dBase or FoxPro table.</source>
        <translation>檔案「%1」不是 dBase 或 FoxPro 資料表。</translation>
    </message>
    <message>
        <location filename="../TDbfSource.cpp" line="81"/>
        <source>The file &quot;%1&quot; is a dBase 7 table, which cannot be read; save it as dBase IV.</source>
        <translation>檔案「%1」是 dBase 7 資料表，無法讀取；請將它另存為 dBase IV。</translation>
    </message>
    <message>
        <location filename="../TDelimitedTextSource.cpp" line="75"/>
        <source>A quoted field is not closed before the end of the file.</source>
        <translation>有一個加上引號的欄位直到檔案結尾都沒有結束。</translation>
    </message>
    <message>
        <location filename="../TDelimitedTextSource.cpp" line="121"/>
        <source>The record has %1 fields; the header names %2.</source>
        <translation>此記錄有 %1 個欄位；標題列列出 %2 個。</translation>
    </message>
    <message>
        <location filename="../TFieldConverter.cpp" line="69"/>
        <location filename="../TFieldConverter.cpp" line="80"/>
        <source>&quot;%1&quot; is not a number (field %2).</source>
        <translation>「%1」不是數字（欄位 %2）。</translation>
    </message>
    <message>
        <location filename="../TFieldConverter.cpp" line="70"/>
        <source>&quot;%1&quot; is not a whole number (field %2).</source>
        <translation>「%1」不是整數（欄位 %2）。</translation>
    </message>
    <message>
        <location filename="../TFieldConverter.cpp" line="73"/>
        <source>%1 is out of range for the field %2.</source>
        <translation>%1 超出欄位 %2 的範圍。</translation>
    </message>
    <message>
        <location filename="../TFieldConverter.cpp" line="94"/>
        <source>&quot;%1&quot; is not a logical value (field %2).</source>
        <translation>「%1」不是邏輯值（欄位 %2）。</translation>
    </message>
    <message>
        <location filename="../TFieldConverter.cpp" line="110"/>
        <source>&quot;%1&quot; is not a date and time (field %2).</source>
        <translation>「%1」不是日期時間（欄位 %2）。</translation>
    </message>
    <message>
        <location filename="../TFixedWidthSource.cpp" line="11"/>
        <source>Give the columns of the fixed-width file, or let its first line name them.</source>
        <translation>請指定固定寬度檔案的欄，或讓檔案的第一行列出欄位名稱。</translation>
    </message>
    <message>
        <location filename="../TImportSummary.cpp" line="8"/>
        <source>row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <location filename="../TImportSummary.cpp" line="13"/>
        <source>%1 imported, %2 updated</source>
        <translation>已匯入 %1 筆，已更新 %2 筆</translation>
    </message>
    <message>
        <location filename="../TImportSummary.cpp" line="17"/>
        <source>The import was cancelled at row %1.</source>
        <translation>匯入已在第 %1 列取消。</translation>
    </message>
    <message>
        <location filename="../TImportSummary.cpp" line="18"/>
        <source>The import ended at row %1: %2</source>
        <translation>匯入已在第 %1 列結束：%2</translation>
    </message>
    <message>
        <location filename="../TImportSummary.cpp" line="20"/>
        <source>The rows before it were kept.</source>
        <translation>之前的資料列已保留。</translation>
    </message>
    <message numerus="yes">
        <location filename="../TImportSummary.cpp" line="22"/>
        <source>%n row(s) with errors passed over</source>
        <translation>
            <numerusform>已略過 %n 筆有錯誤的資料列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../TImportSummary.cpp" line="23"/>
        <source>%n row(s) matched no row and were passed over</source>
        <translation>
            <numerusform>已略過 %n 筆沒有相符資料列的記錄</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../TSqlSource.cpp" line="53"/>
        <source>The database driver %1 of Qt is not installed.</source>
        <translation>尚未安裝 Qt 的資料庫驅動程式 %1。</translation>
    </message>
    <message>
        <location filename="../TSqlSource.cpp" line="58"/>
        <source>The database cannot be opened: %1</source>
        <translation>無法開啟資料庫：%1</translation>
    </message>
    <message>
        <location filename="../TSqlSource.cpp" line="72"/>
        <source>The database has no table &quot;%1&quot;. Its tables: %2</source>
        <translation>資料庫沒有資料表「%1」。其資料表為：%2</translation>
    </message>
    <message>
        <location filename="../TSqlSource.cpp" line="78"/>
        <source>The database has no tables.</source>
        <translation>資料庫中沒有資料表。</translation>
    </message>
    <message>
        <location filename="../TSqlSource.cpp" line="79"/>
        <source>Choose one of the tables: %1</source>
        <translation>請選擇其中一個資料表：%1</translation>
    </message>
    <message>
        <location filename="../TSqlSource.cpp" line="88"/>
        <location filename="../TSqlSource.cpp" line="150"/>
        <source>The table &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取資料表「%1」：%2</translation>
    </message>
    <message>
        <location filename="../TSqlSource.cpp" line="99"/>
        <source>The file &quot;%1&quot; is not an SQLite database.</source>
        <translation>檔案「%1」不是 SQLite 資料庫。</translation>
    </message>
    <message>
        <location filename="../TTextFileReader.cpp" line="29"/>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取檔案「%1」：%2</translation>
    </message>
</context>
</TS>
