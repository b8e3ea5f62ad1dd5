<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TfrmFTP</name>
    <message>
        <location filename="../TfrmFTP.cpp" line="62"/>
        <source>Kelvo FTP Manager</source>
        <translation>Kelvo FTP 管理員</translation>
    </message>
    <message>
        <location filename="../TfrmFTP.cpp" line="66"/>
        <source>Directory &amp; File</source>
        <translation>目錄與檔案</translation>
    </message>
    <message>
        <location filename="../TfrmFTP.cpp" line="66"/>
        <source>Process Type</source>
        <translation>處理類型</translation>
    </message>
    <message>
        <location filename="../TfrmFTP.cpp" line="66"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location filename="../TfrmFTP.cpp" line="66"/>
        <source>File Size (Bytes)</source>
        <translation>檔案大小（位元組）</translation>
    </message>
    <message>
        <location filename="../TfrmFTP.cpp" line="73"/>
        <source>Please wait. FTP connection is being established.</source>
        <translation>請稍候。正在建立 FTP 連線。</translation>
    </message>
    <message>
        <location filename="../TfrmFTP.cpp" line="89"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmInternetConnect</name>
    <message>
        <location filename="../TfrmInternetConnect.cpp" line="11"/>
        <source>Internet Connection required</source>
        <translation>需要網際網路連線</translation>
    </message>
    <message>
        <location filename="../TfrmInternetConnect.cpp" line="13"/>
        <source>You have selected an option that requires an active Internet connection. Please make sure that your computer is connected to the Internet before continuing.</source>
        <translation>您選擇的選項需要使用中的網際網路連線。請先確認您的電腦已連上網際網路再繼續。</translation>
    </message>
    <message>
        <location filename="../TfrmInternetConnect.cpp" line="18"/>
        <source>Display this warning next time</source>
        <translation>下次仍顯示此警告</translation>
    </message>
    <message>
        <location filename="../TfrmInternetConnect.cpp" line="23"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../TfrmLogin.cpp" line="12"/>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <location filename="../TfrmLogin.cpp" line="14"/>
        <source>Please enter your username and password</source>
        <translation>請輸入您的使用者名稱及密碼</translation>
    </message>
    <message>
        <location filename="../TfrmLogin.cpp" line="21"/>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location filename="../TfrmLogin.cpp" line="22"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../TfrmLogin.cpp" line="25"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../TfrmLogin.cpp" line="26"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmUploadProblem</name>
    <message>
        <location filename="../TfrmUploadProblem.cpp" line="11"/>
        <source>Upload Problem</source>
        <translation>上傳問題</translation>
    </message>
    <message>
        <location filename="../TfrmUploadProblem.cpp" line="13"/>
        <source>A problem occurred while trying to send your details to the Tallyshop secure server.</source>
        <translation>傳送您的資料到 Tallyshop 安全伺服器時發生問題。</translation>
    </message>
    <message>
        <location filename="../TfrmUploadProblem.cpp" line="16"/>
        <source>The following information explains the problem</source>
        <translation>以下資訊說明了問題</translation>
    </message>
    <message>
        <location filename="../TfrmUploadProblem.cpp" line="23"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TfrmUploadSteps</name>
    <message>
        <location filename="../TfrmUploadSteps.cpp" line="14"/>
        <source>Uploading...</source>
        <translation>上傳中...</translation>
    </message>
    <message>
        <location filename="../TfrmUploadSteps.cpp" line="16"/>
        <source>Uploading your Company Details</source>
        <translation>正在上傳您的公司資料</translation>
    </message>
    <message>
        <location filename="../TfrmUploadSteps.cpp" line="22"/>
        <source>Sending your information to the Tallyshop secure servers. This process may take several minutes. Please wait while the server uploads.</source>
        <translation>正在傳送您的資料到 Tallyshop 安全伺服器。這可能需要幾分鐘，請在伺服器上傳時稍候。</translation>
    </message>
    <message>
        <location filename="../TfrmUploadSteps.cpp" line="31"/>
        <location filename="../TfrmUploadSteps.cpp" line="60"/>
        <source>Processing -&gt;</source>
        <translation>處理中 -&gt;</translation>
    </message>
    <message>
        <location filename="../TfrmUploadSteps.cpp" line="41"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../TfrmUploadSteps.cpp" line="64"/>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <location filename="../TfrmUploadSteps.cpp" line="64"/>
        <source>Problem</source>
        <translation>有問題</translation>
    </message>
</context>
</TS>
