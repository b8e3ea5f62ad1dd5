<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TImportFormatPage</name>
    <message>
        <location filename="../TImportFormatPage.cpp" line="45"/>
        <source>Text Format</source>
        <translation>文字格式</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="46"/>
        <source>Tell how the file is written. The preview shows the first records as they will be read.</source>
        <translation>請說明檔案的寫法。預覽會依讀取的方式顯示前幾筆記錄。</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="51"/>
        <location filename="../TImportFormatPage.cpp" line="96"/>
        <location filename="../TImportFormatPage.cpp" line="100"/>
        <source>Comma (,)</source>
        <translation>逗號 (,)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="52"/>
        <source>Semicolon (;)</source>
        <translation>分號 (;)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="53"/>
        <source>Tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="54"/>
        <source>Vertical bar (|)</source>
        <translation>直線 (|)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="55"/>
        <location filename="../TImportFormatPage.cpp" line="102"/>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="58"/>
        <source>Double quote (&quot;)</source>
        <translation>雙引號 (&quot;)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="59"/>
        <source>Single quote (&apos;)</source>
        <translation>單引號 (&apos;)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="60"/>
        <location filename="../TImportFormatPage.cpp" line="99"/>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="62"/>
        <source>Delimited fields</source>
        <translation>以分隔字元分隔的欄位</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="64"/>
        <source>Field separator:</source>
        <translation>欄位分隔字元：</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="65"/>
        <source>Quote:</source>
        <translation>引號：</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="67"/>
        <source>Aligned fields</source>
        <translation>對齊的欄位</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="70"/>
        <source>Field</source>
        <translation>欄位</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="70"/>
        <source>First column</source>
        <translation>起始欄</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="70"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="73"/>
        <source>From the &amp;First Line</source>
        <translation>取自第一行(&amp;F)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="75"/>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="77"/>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="91"/>
        <source>The first line holds the field &amp;names</source>
        <translation>第一行為欄位名稱(&amp;N)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="95"/>
        <location filename="../TImportFormatPage.cpp" line="101"/>
        <source>Point (.)</source>
        <translation>句點 (.)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="103"/>
        <source>Apostrophe (&apos;)</source>
        <translation>撇號 (&apos;)</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="106"/>
        <source>Character set:</source>
        <translation>字元集：</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="108"/>
        <source>Decimal separator:</source>
        <translation>小數點符號：</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="109"/>
        <source>Thousands separator:</source>
        <translation>千分位符號：</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="123"/>
        <source>Preview:</source>
        <translation>預覽：</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="138"/>
        <source>Field%1</source>
        <translation>欄位%1</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="198"/>
        <source>(as the file says)</source>
        <translation>（依檔案所示）</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="254"/>
        <source>Record %1: %2</source>
        <translation>記錄 %1：%2</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="257"/>
        <source>Some characters cannot be read in the character set %1. Choose the character set the file was written in.</source>
        <translation>部分字元無法以字元集 %1 讀取。請選擇檔案寫入時所用的字元集。</translation>
    </message>
    <message>
        <location filename="../TImportFormatPage.cpp" line="269"/>
        <source>The file has no fields.</source>
        <translation>此檔案沒有欄位。</translation>
    </message>
</context>
<context>
    <name>TImportMappingPage</name>
    <message>
        <location filename="../TImportMappingPage.cpp" line="19"/>
        <source>Field Mapping</source>
        <translation>欄位對應</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="20"/>
        <source>Choose the source field each field of the catalogue takes. Identifiers are made by the catalogue; a mapped identifier only matches rows to update.</source>
        <translation>請為型錄的每個欄位選擇來源欄位。識別碼由型錄產生；對應的識別碼只用來比對要更新的資料列。</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="24"/>
        <source>Catalogue field</source>
        <translation>型錄欄位</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="24"/>
        <source>Source field</source>
        <translation>來源欄位</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="29"/>
        <source>Map by &amp;Name</source>
        <translation>依名稱對應(&amp;N)</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="31"/>
        <source>&amp;Clear All</source>
        <translation>全部清除(&amp;C)</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="38"/>
        <source>Import mode</source>
        <translation>匯入方式</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="39"/>
        <source>&amp;Append every record as a new row</source>
        <translation>將每筆記錄附加為新的資料列(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="41"/>
        <source>&amp;Update the rows that match; pass over the other records</source>
        <translation>更新相符的資料列；略過其他記錄(&amp;U)</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="43"/>
        <source>Update the rows that match and append the &amp;others</source>
        <translation>更新相符的資料列並附加其他記錄(&amp;O)</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="50"/>
        <source>Match rows on:</source>
        <translation>比對資料列依據：</translation>
    </message>
    <message>
        <location filename="../TImportMappingPage.cpp" line="94"/>
        <source>(ignored)</source>
        <translation>（略過）</translation>
    </message>
</context>
<context>
    <name>TImportOptionsPage</name>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="21"/>
        <source>Errors and Settings</source>
        <translation>錯誤與設定</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="22"/>
        <source>Choose what happens to records that cannot be imported. Click Import to start.</source>
        <translation>請選擇無法匯入的記錄要如何處理。按一下「匯入」即可開始。</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="24"/>
        <source>Records with errors</source>
        <translation>有錯誤的記錄</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="25"/>
        <source>As&amp;k whether to pass over each one</source>
        <translation>逐筆詢問是否略過(&amp;K)</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="27"/>
        <source>&amp;Pass over them and go on (they are listed in the trace)</source>
        <translation>略過並繼續（會列在錯誤追蹤中）(&amp;P)</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="29"/>
        <source>&amp;Stop the import at the first one</source>
        <translation>遇到第一筆即停止匯入(&amp;S)</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="33"/>
        <source>&amp;Keep the rows imported before a record that ends the import (otherwise nothing is stored)</source>
        <translation>保留結束匯入的記錄之前已匯入的資料列（否則不儲存任何資料）(&amp;K)</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="45"/>
        <source>(no trace file)</source>
        <translation>（沒有追蹤檔）</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="46"/>
        <source>B&amp;rowse...</source>
        <translation>瀏覽(&amp;R)...</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="54"/>
        <source>Sa&amp;ve Setting</source>
        <translation>儲存設定(&amp;V)</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="61"/>
        <source>Error trace file:</source>
        <translation>錯誤追蹤檔：</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="62"/>
        <source>Save this setting as:</source>
        <translation>將此設定儲存為：</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="70"/>
        <source>Error trace file</source>
        <translation>錯誤追蹤檔</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="71"/>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>文字檔 (*.txt *.log);;所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="78"/>
        <source>&amp;Import</source>
        <translation>匯入(&amp;I)</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="103"/>
        <source>Type a name for the setting first.</source>
        <translation>請先輸入設定的名稱。</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="107"/>
        <source>A setting&apos;s name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>設定的名稱不能包含「/」或「\」。</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="111"/>
        <source>Replace the saved setting &quot;%1&quot;?</source>
        <translation>是否取代已儲存的設定「%1」？</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="114"/>
        <source>The setting cannot be saved.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <location filename="../TImportOptionsPage.cpp" line="118"/>
        <source>The setting &quot;%1&quot; has been saved.</source>
        <translation>設定「%1」已儲存。</translation>
    </message>
</context>
<context>
    <name>TImportRunPage</name>
    <message>
        <location filename="../TImportRunPage.cpp" line="18"/>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="31"/>
        <source>No errors.</source>
        <translation>沒有錯誤。</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="36"/>
        <source>Error trace:</source>
        <translation>錯誤追蹤：</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="46"/>
        <source>Importing...</source>
        <translation>正在匯入...</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="57"/>
        <source>Row %1: %2 imported, %3 updated, %4 passed over</source>
        <translation>第 %1 列：已匯入 %2 筆，已更新 %3 筆，已略過 %4 筆</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="68"/>
        <source>Pass over this record and go on?</source>
        <translation>是否略過此記錄並繼續？</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="70"/>
        <source>&amp;Pass Over</source>
        <translation>略過(&amp;P)</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="71"/>
        <source>Pass Over &amp;All</source>
        <translation>全部略過(&amp;A)</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="72"/>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <location filename="../TImportRunPage.cpp" line="96"/>
        <source>The import did not start.</source>
        <translation>匯入未開始。</translation>
    </message>
</context>
<context>
    <name>TImportSourcePage</name>
    <message>
        <location filename="../TImportSourcePage.cpp" line="19"/>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="20"/>
        <source>Choose where the records come from, or load a setting saved earlier.</source>
        <translation>請選擇記錄的來源，或載入先前儲存的設定。</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="24"/>
        <source>&amp;Load</source>
        <translation>載入(&amp;L)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="26"/>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="35"/>
        <source>Variable length records (delimited fields)</source>
        <translation>可變長度記錄（以分隔字元分隔欄位）</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="36"/>
        <source>Fixed length records (aligned fields)</source>
        <translation>固定長度記錄（欄位對齊）</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="37"/>
        <source>SQLite database or another catalogue</source>
        <translation>SQLite 資料庫或其他型錄</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="38"/>
        <source>ODBC data source (Access and other databases)</source>
        <translation>ODBC 資料來源（Access 及其他資料庫）</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="39"/>
        <source>dBase or FoxPro table (.dbf)</source>
        <translation>dBase 或 FoxPro 資料表 (.dbf)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="43"/>
        <source>&amp;Browse...</source>
        <translation>瀏覽(&amp;B)...</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="59"/>
        <source>List &amp;Tables</source>
        <translation>列出資料表(&amp;T)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="66"/>
        <source>Saved settings:</source>
        <translation>已儲存的設定：</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="67"/>
        <source>Source type:</source>
        <translation>來源類型：</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="68"/>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="70"/>
        <source>Connection:</source>
        <translation>連線：</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="72"/>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="74"/>
        <source>Table:</source>
        <translation>資料表：</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="123"/>
        <source>Text files (*.csv *.txt *.tab);;All files (*)</source>
        <translation>文字檔 (*.csv *.txt *.tab);;所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="126"/>
        <source>Text files (*.txt *.prn *.dat);;All files (*)</source>
        <translation>文字檔 (*.txt *.prn *.dat);;所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="129"/>
        <source>Catalogues and SQLite databases (*.tally *.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>型錄與 SQLite 資料庫 (*.tally *.db *.sqlite *.sqlite3);;所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="132"/>
        <source>dBase and FoxPro tables (*.dbf *.DBF);;All files (*)</source>
        <translation>dBase 與 FoxPro 資料表 (*.dbf *.DBF);;所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="137"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="165"/>
        <source>The setting &quot;%1&quot; cannot be read.</source>
        <translation>無法讀取設定「%1」。</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="173"/>
        <source>Delete the saved setting &quot;%1&quot;?</source>
        <translation>是否刪除已儲存的設定「%1」？</translation>
    </message>
    <message>
        <location filename="../TImportSourcePage.cpp" line="228"/>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>無法讀取檔案「%1」。</translation>
    </message>
</context>
<context>
    <name>TfrmImport</name>
    <message>
        <location filename="../TfrmImport.cpp" line="18"/>
        <source>Import Data</source>
        <translation>匯入資料</translation>
    </message>
    <message>
        <location filename="../TfrmImport.cpp" line="23"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <location filename="../TfrmImport.cpp" line="24"/>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <location filename="../TfrmImport.cpp" line="25"/>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
    <message>
        <location filename="../TfrmImport.cpp" line="26"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
