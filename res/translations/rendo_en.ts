<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>rendo</name>
    <message>
        <source>このファイルは読めません</source>
        <translation>This file cannot be read.</translation>
    </message>
    <message>
        <source>現在この機能は未実装</source>
        <translation>This function is not implemented yet.</translation>
    </message>
    <message>
        <source>解答箇所を示す&apos; __&apos;(半角空白＋半角アンダーバー２個)が１つもありません！</source>
        <translation>The question has no blank &apos; __&apos; (a space and two underscores)!</translation>
    </message>
    <message>
        <source>キー: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>新規作成	Ctrl+N(&amp;N)</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>開く...	Ctrl+O(&amp;O)</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>上書き保存	Ctrl+S(&amp;S)</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>元に戻す	Ctrl+Z(&amp;U)</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>切り取り	Ctrl+X(&amp;T)</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>コピー	Ctrl+C(&amp;C)</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>貼り付け	Ctrl+V(&amp;P)</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>ツール バー(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ステータス バー(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>ふりがな</source>
        <translation>&amp;Furigana</translation>
    </message>
    <message>
        <source>バージョン情報 rendo(&amp;A)...</source>
        <translation>&amp;About rendo...</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>新規にファイルを作成
新規ファイル</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>既存のファイルを開く
開く</source>
        <translation>Open an existing question file
Open</translation>
    </message>
    <message>
        <source>作業中のファイルを上書きして保存
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>作業中のファイルを新しい名前で保存
名前をつけて保存</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <source>指定のファイルを開く</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>選択範囲をコピーしてクリップボードに保存
保存</source>
        <translation>Copy the selection and put it on the Clipboard
Copy</translation>
    </message>
    <message>
        <source>選択範囲を切り取ってクリップボードに保存
切り取り</source>
        <translation>Cut the selection and put it on the Clipboard
Cut</translation>
    </message>
    <message>
        <source>クリップボードの内容を貼り付け
貼り付け</source>
        <translation>Insert the Clipboard contents
Paste</translation>
    </message>
    <message>
        <source>直前に行った動作を元に戻す
元に戻す</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示します。
バージョン情報</source>
        <translation>Display program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>アプリケーションを終了し、ファイルの保存を指示\終了</source>
        <translation>Quit the application; prompts to save documents</translation>
    </message>
    <message>
        <source>次のウィンドウに切り替える
次のペイン</source>
        <translation>Switch to the next window pane
Next Pane</translation>
    </message>
    <message>
        <source>前のウィンドウに切り替える
前のペイン</source>
        <translation>Switch back to the previous window pane
Previous Pane</translation>
    </message>
    <message>
        <source>ツール バーの 表示/非表示
ツール バーの表示切り替え</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>ステータス バーの 表示/非表示
ステータス バーの表示切り替え</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>漢字の上のふりがなの 表示/非表示
ふりがなの表示切り替え</source>
        <translation>Show or hide the readings over the kanji
Toggle Furigana</translation>
    </message>
    <message>
        <source>バージョン情報 rendo</source>
        <translation>About rendo</translation>
    </message>
    <message>
        <source>(C) 2026 rendo 開発者</source>
        <translation>(C) 2026 the rendo developers</translation>
    </message>
    <message>
        <source>ファイル %1 を開けません。
%2</source>
        <translation>Cannot open the file %1.
%2</translation>
    </message>
    <message>
        <source>ファイル %1 の読み込み中にエラーが発生しました。
%2</source>
        <translation>An error occurred while reading the file %1.
%2</translation>
    </message>
    <message>
        <source>%1 に印刷できません。</source>
        <translation>Cannot print to %1.</translation>
    </message>
    <message>
        <source>1 行目が &quot;&lt;&lt;## Top ##&gt;&gt;&quot; ではなく &quot;%1&quot; です。問題ファイルとして読めません</source>
        <translation>Line 1 is &quot;%1&quot;, not &quot;&lt;&lt;## Top ##&gt;&gt;&quot;. The file cannot be read as a question file</translation>
    </message>
    <message>
        <source>3 行目 (絵と音のファイル名の前半) が空です。この問題集は開いても読み込まれません</source>
        <translation>Line 3 (the start of the picture and sound file names) is empty. The set will not load when opened</translation>
    </message>
    <message>
        <source>終わりの印 &quot;&lt;&lt;## End ##&gt;&gt;&quot; がありません。ファイルの終わりまで読みます</source>
        <translation>There is no end marker &quot;&lt;&lt;## End ##&gt;&gt;&quot;. The file is read to its end</translation>
    </message>
    <message>
        <source>問題が 100 を超えています。この行から後は読み込まれません</source>
        <translation>There are more than 100 questions. Nothing from this line on is read</translation>
    </message>
    <message>
        <source>最後の答えの行の後に、選択肢の行のない文があります。問題として数えられません</source>
        <translation>After the last answer line there is text without a choices line. It does not count as a question</translation>
    </message>
    <message>
        <source>問題文に解答箇所 &quot; __&quot; (半角空白と半角アンダーバー 2 個) がありません</source>
        <translation>The question has no blank &quot; __&quot; (a space and two underscores)</translation>
    </message>
    <message>
        <source>答えが %1 個ありますが、解答箇所は %2 個です</source>
        <translation>There are %1 answers but %2 blanks</translation>
    </message>
    <message>
        <source>%1 番目の答え %2 は、選択肢の番号 1～%3 の外です</source>
        <translation>Answer %1, %2, is outside the choice numbers 1 to %3</translation>
    </message>
    <message>
        <source>答えは最初の 15 個だけが使われます。16 番目の解答箇所は埋められません</source>
        <translation>Only the first 15 answers are used. The 16th blank cannot be filled</translation>
    </message>
    <message>
        <source>空の選択肢があります (&quot;#&quot; が続いているか、行が &quot;#&quot; で終わっています)</source>
        <translation>There is an empty choice (&quot;#&quot; twice in a row, or the line ends with &quot;#&quot;)</translation>
    </message>
    <message>
        <source>選択肢が %1 個あります。ボタンは 16 個までで、16 番目のボタンに残りがまとめて入ります</source>
        <translation>There are %1 choices. There are at most 16 buttons; the 16th button gets all the rest</translation>
    </message>
    <message>
        <source>聞き取り問題の最後の選択肢 &quot;%1&quot; はちょうど 10 バイトなので、絵のます目の指定として読まれます</source>
        <translation>The last choice &quot;%1&quot; of the listening question is exactly 10 bytes long, so it is read as the picture grid</translation>
    </message>
    <message>
        <source>絵のます目の指定 &quot;%1&quot; に 0 の欄があります。ます目を押しても音は出ません</source>
        <translation>The picture grid &quot;%1&quot; has a field of 0. Clicking its cells plays no sound</translation>
    </message>
    <message>
        <source>解答箇所のアンダーバー %1 個のうち %2 個が、答えを入れた後も残ります</source>
        <translation>%2 of the blank&apos;s %1 underscores are left after the answer is filled in</translation>
    </message>
    <message>
        <source>NUL バイト (0x00) があります。文字ではないため、正しく表示されません</source>
        <translation>There is a NUL byte (0x00). It is no character, so it is not shown as one</translation>
    </message>
    <message>
        <source>ふりがなの &quot;《&quot; が同じ行の &quot;》&quot; で閉じられていません。そのまま表示されます</source>
        <translation>The reading&apos;s &quot;《&quot; is not closed by &quot;》&quot; on the same line. It is shown as written</translation>
    </message>
    <message>
        <source>ふりがな &quot;《》&quot; が空です。そのまま表示されます</source>
        <translation>The reading &quot;《》&quot; is empty. It is shown as written</translation>
    </message>
    <message>
        <source>ふりがなの前に &quot;｜&quot; も漢字もありません。そのまま表示されます</source>
        <translation>The reading has neither &quot;｜&quot; nor kanji before it. It is shown as written</translation>
    </message>
    <message>
        <source>&quot;｜&quot; の後にふりがな &quot;《…》&quot; がありません。そのまま表示されます</source>
        <translation>No reading &quot;《…》&quot; follows &quot;｜&quot;. It is shown as written</translation>
    </message>
    <message>
        <source>ファイル %1 がありません</source>
        <translation>The file %1 does not exist</translation>
    </message>
    <message>
        <source>ファイル %1 はありませんが、大文字と小文字だけが違う %2 があります</source>
        <translation>The file %1 does not exist, but %2, which differs only in case, does</translation>
    </message>
    <message>
        <source>絵のファイル %1 は表示できない BMP です</source>
        <translation>The picture file %1 is a BMP that cannot be drawn</translation>
    </message>
    <message>
        <source>音のファイル %1 は再生できない WAV です</source>
        <translation>The sound file %1 is a WAV that cannot be played</translation>
    </message>
    <message>
        <source>ファイル %1 は壊れているか、読めない形式です</source>
        <translation>The file %1 is damaged or in a format that cannot be read</translation>
    </message>
    <message>
        <source>%1 が使われます。%2 は使われません</source>
        <translation>%1 is used. %2 is not used</translation>
    </message>
    <message>
        <source>注意: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>ファイルを読めません: %1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>問題集として読めません (1 行目が &quot;&lt;&lt;## Top ##&gt;&gt;&quot; でないか、3 行目が空です)</source>
        <translation>Cannot be read as a question set (line 1 is not &quot;&lt;&lt;## Top ##&gt;&gt;&quot;, or line 3 is empty)</translation>
    </message>
    <message>
        <source>出力先 %1 は問題ファイルです。書き込みません</source>
        <translation>The output %1 is a question file. It is not written</translation>
    </message>
    <message>
        <source>%1 はすでにあります。置き換えるときは --force を付けてください</source>
        <translation>%1 already exists. Add --force to replace it</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>-o に PDF の名前を付けられるのは、問題ファイルが 1 つのときだけです</source>
        <translation>-o can name the PDF only when there is one question file</translation>
    </message>
    <message>
        <source>--furigana %1 は使えません。on か off を指定してください</source>
        <translation>--furigana %1 is not possible. Give on or off</translation>
    </message>
    <message>
        <source>用紙 %1 は使えません。a4 か letter を指定してください</source>
        <translation>The paper %1 is not possible. Give a4 or letter</translation>
    </message>
    <message>
        <source>--scale %1 は使えません。100 から 300 までの百分率を指定してください</source>
        <translation>--scale %1 is not possible. Give a percentage from 100 to 300</translation>
    </message>
    <message>
        <source>拡大	Ctrl++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message>
        <source>縮小	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message>
        <source>標準のサイズ	Ctrl+0</source>
        <translation>&amp;Actual Size	Ctrl+0</translation>
    </message>
    <message>
        <source>問題の画面を大きく表示
拡大</source>
        <translation>Show the question form larger
Zoom In</translation>
    </message>
    <message>
        <source>問題の画面を小さく表示
縮小</source>
        <translation>Show the question form smaller
Zoom Out</translation>
    </message>
    <message>
        <source>問題の画面を標準のサイズで表示
標準のサイズ</source>
        <translation>Show the question form at its own size
Actual Size</translation>
    </message>
    <message>
        <source>%1 と同じ出力先です</source>
        <translation>Same output as %1</translation>
    </message>
    <message>
        <source>--worksheet には問題ファイルを 1 つ以上指定してください</source>
        <translation>--worksheet needs one question file or more</translation>
    </message>
    <message>
        <source>rendo: ディスプレイに接続できません。--check と --worksheet は画面なしで使えます。</source>
        <translation>rendo: cannot connect to a display. --check and --worksheet work without one.</translation>
    </message>
    <message>
        <source>&quot;》&quot; の前に、それを開く &quot;《&quot; がありません。そのまま表示されます</source>
        <translation>No &quot;《&quot; opens this &quot;》&quot;. It is shown as written</translation>
    </message>
    <message>
        <source>ふりがな &quot;《…》&quot; の中に &quot;《&quot; があります。そのまま表示されます</source>
        <translation>The reading &quot;《…》&quot; holds another &quot;《&quot;. It is shown as written</translation>
    </message>
    <message>
        <source>&quot;｜&quot; のすぐ後が &quot;《&quot; で、ふりがなを付ける文字がありません。そのまま表示されます</source>
        <translation>&quot;《&quot; follows &quot;｜&quot; at once: there is no text for the reading. It is shown as written</translation>
    </message>
    <message>
        <source>ふりがなに解答箇所 &quot; __&quot; があります。解答箇所が見えるよう、そのまま表示されます</source>
        <translation>A blank &quot; __&quot; is in a reading. It is shown as written, so that the blank stays visible</translation>
    </message>
    <message>
        <source>UTF-16 で保存されているため、問題ファイルとして読めません。UTF-8 か Shift-JIS (CP932) で保存してください</source>
        <translation>The file is saved as UTF-16 and cannot be read as a question file. Save it as UTF-8 or Shift-JIS (CP932)</translation>
    </message>
    <message>
        <source>%1は Shift-JIS で表せないため、このファイルは読めません</source>
        <translation>%1 cannot be written in Shift-JIS, so the file cannot be read</translation>
    </message>
    <message>
        <source>%1 バイト目 (0x%2) が UTF-8 として正しくないため、このファイルは読めません</source>
        <translation>Byte %1 (0x%2) is not valid UTF-8, so the file cannot be read</translation>
    </message>
    <message>
        <source>%1 として読みました</source>
        <translation>Read as %1</translation>
    </message>
    <message>
        <source>「%1」(U+%2)</source>
        <translation>“%1” (U+%2)</translation>
    </message>
    <message>
        <source>%1 行目の%2は Shift-JIS で表せないため、このファイルは読めません</source>
        <translation>%2 on line %1 cannot be written in Shift-JIS, so this file cannot be read.</translation>
    </message>
    <message>
        <source>%1 行目の %2 バイト目 (0x%3) が UTF-8 として正しくないため、このファイルは読めません</source>
        <translation>Byte %2 (0x%3) of line %1 is not valid UTF-8, so this file cannot be read.</translation>
    </message>
    <message>
        <source>ほかに %1 件あります (この行から後の分は表示していません)</source>
        <translation>%1 more findings (those from this line on are not shown)</translation>
    </message>
    <message>
        <source>ファイル %1 は壊れているか、読めない形式なので、%2 が使われます</source>
        <translation>The file %1 is damaged or in a format that cannot be read, so %2 is used</translation>
    </message>
    <message>
        <source>%1 %2 を読み込めません: %3</source>
        <translation>Cannot load the %1 %2: %3</translation>
    </message>
    <message>
        <source>音声モジュール</source>
        <translation>sound module</translation>
    </message>
    <message>
        <source>印刷モジュール</source>
        <translation>print module</translation>
    </message>
    <message>
        <source>グラフモジュール</source>
        <translation>chart module</translation>
    </message>
    <message>
        <source>プログラムの場所がわかりません</source>
        <translation>the program&apos;s location is unknown</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation>the file is cut short</translation>
    </message>
    <message>
        <source>共有ライブラリではありません</source>
        <translation>not a shared library</translation>
    </message>
    <message>
        <source>%1の入口がありません</source>
        <translation>the %1&apos;s entry points are missing</translation>
    </message>
    <message>
        <source>版 %1 は、このプログラムの版 %2 と違います</source>
        <translation>version %1 differs from this program&apos;s version %2</translation>
    </message>
    <message>
        <source>復習</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>エクスポート…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>開いている問題集を Moodle XML か GIFT のファイルに書き出す
エクスポート</source>
        <translation>Export the open set to a Moodle XML or GIFT file
Export</translation>
    </message>
    <message>
        <source>エクスポート</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>問題集が開かれていません。問題集を開いてから書き出してください</source>
        <translation>No set is open. Open a set, then export it</translation>
    </message>
    <message>
        <source>学習記録を消去…</source>
        <translation>&amp;Forget History…</translation>
    </message>
    <message>
        <source>学習記録を残す</source>
        <translation>Keep &amp;History</translation>
    </message>
    <message>
        <source>開いている問題集のうち、今日が復習日の問題だけを出題
復習</source>
        <translation>Drill only the open set&apos;s questions that are due today
Review</translation>
    </message>
    <message>
        <source>開いている問題集の学習記録、またはすべての学習記録を消去
学習記録を消去</source>
        <translation>Forget the history of the open set, or all of it
Forget History</translation>
    </message>
    <message>
        <source>答えた問題の学習記録を残すかどうかを切り替え
学習記録を残す</source>
        <translation>Keep a history of the questions answered, or not
Keep History</translation>
    </message>
    <message>
        <source>復習 %1 問</source>
        <translation>Review: %1 questions</translation>
    </message>
    <message>
        <source>今日の復習はありません。次は %1月%2日です。</source>
        <translation>Nothing to review today. The next review is on %1/%2.</translation>
    </message>
    <message>
        <source>学習記録を保存できません</source>
        <translation>The history cannot be saved</translation>
    </message>
    <message>
        <source>学習記録を保存しました</source>
        <translation>The history was saved</translation>
    </message>
    <message>
        <source>%1 問の解答を学習記録に保存できませんでした。</source>
        <translation>%1 answers could not be saved to the history.</translation>
    </message>
    <message>
        <source>学習記録のファイルが壊れていたので %1 に移し、新しく記録を始めました</source>
        <translation>The history file was damaged: it was moved to %1 and a new one started</translation>
    </message>
    <message>
        <source>学習記録を読めません</source>
        <translation>The history cannot be read</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>間違えた問題をもう一度</source>
        <translation>Drill the Missed Questions Again</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>番号|問題|初回|間違えた選択肢|時間</source>
        <translation>No.|Question|First try|Wrong choices|Time</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>この問題集の初回正答率 (過去 30 日)</source>
        <translation>First-try rate of this set (last 30 days)</translation>
    </message>
    <message>
        <source>学習記録を消去します。消去した記録は元に戻せません。</source>
        <translation>The history will be forgotten. What is forgotten cannot be brought back.</translation>
    </message>
    <message>
        <source>この問題集の記録を消去</source>
        <translation>Forget This Set&apos;s History</translation>
    </message>
    <message>
        <source>すべての記録を消去</source>
        <translation>Forget All History</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>学習記録を消去しました</source>
        <translation>The history was forgotten</translation>
    </message>
    <message>
        <source>%1: %2 問、解答済み %3 問、復習 %4 問、次回 %5、7 日間の初回正答率 %6</source>
        <translation>%1: %2 questions, %3 answered, %4 due, next %5, first-try rate of 7 days %6</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1: 学習記録を読めません</source>
        <translation>%1: the history cannot be read</translation>
    </message>
    <message>
        <source>%1 問</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>--export %1 は使えません。moodle か gift を指定してください</source>
        <translation>--export %1 is not a format; give moodle or gift</translation>
    </message>
    <message>
        <source>--export には問題ファイルを 1 つ以上指定してください</source>
        <translation>--export needs one or more question files</translation>
    </message>
    <message>
        <source>問題ファイルが 2 つ以上のときは -o で出力先を指定してください</source>
        <translation>With more than one question file, name the output with -o</translation>
    </message>
    <message>
        <source>XML に書けない制御文字があります。書き出しません</source>
        <translation>holds a control character that XML cannot hold; nothing is exported</translation>
    </message>
    <message>
        <source>読めない問題集があるため、何も書き出しませんでした</source>
        <translation>A set could not be read, so nothing was written</translation>
    </message>
    <message>
        <source>問題 %1 を除きました: %2</source>
        <translation>question %1 left out: %2</translation>
    </message>
    <message>
        <source>問題 %1 (%2 行目) を除きました: %3</source>
        <translation>question %1 (line %2) left out: %3</translation>
    </message>
    <message>
        <source>空欄 &apos; __&apos; がありません</source>
        <translation>it has no blank &apos; __&apos;</translation>
    </message>
    <message>
        <source>空欄が %1 個、答えが %2 個で、数が合いません</source>
        <translation>its %1 blanks do not match its %2 answers</translation>
    </message>
    <message>
        <source>空欄 %1 の選択肢が 2 つ未満です (空の選択肢は数えません)</source>
        <translation>blank %1 has fewer than two choices (empty ones do not count)</translation>
    </message>
    <message>
        <source>空欄 %1 の答え %2 に当たる選択肢がありません</source>
        <translation>the answer %2 of blank %1 is no choice</translation>
    </message>
    <message>
        <source>聞きとり問題です。GIFT は選択肢の音を書けません</source>
        <translation>a listening question: GIFT cannot hold its choices&apos; sounds</translation>
    </message>
    <message>
        <source>空欄が %1 個ある聞きとり問題です。書き出せるのは空欄 1 つの聞きとり問題だけです</source>
        <translation>a listening question with %1 blanks: only listening questions of one blank can be exported</translation>
    </message>
    <message>
        <source>聞きとり問題の選択肢 %1 の音がありません</source>
        <translation>the sound of choice %1 of the listening question is not there</translation>
    </message>
    <message>
        <source>絵のます目のある聞きとり問題ですが、ます目の位置を確かめられる BMP の絵がありません</source>
        <translation>a listening question with a picture grid, but no BMP picture to place its cells on</translation>
    </message>
    <message>
        <source>絵のます目に選択肢 %1 のます目がないか、ます目が絵からはみ出しています</source>
        <translation>the picture grid has no cell for choice %1, or the cell is not inside the picture</translation>
    </message>
    <message>
        <source>空欄が %1 個あります。GIFT は空欄 1 つの問題だけを書けます</source>
        <translation>it has %1 blanks; GIFT holds questions of one blank only</translation>
    </message>
    <message>
        <source>絵か音があります。GIFT はファイルを書けません</source>
        <translation>it has a picture or a sound; GIFT holds no files</translation>
    </message>
    <message>
        <source>選択肢の順が決まっています。GIFT は選択肢の順を保てません</source>
        <translation>its choices are in a fixed order, which GIFT cannot keep</translation>
    </message>
    <message>
        <source>読み上げ	F5</source>
        <translation>Spea&amp;k Question	F5</translation>
    </message>
    <message>
        <source>選択肢の読み上げ	Shift+F5</source>
        <translation>Speak &amp;Choices	Shift+F5</translation>
    </message>
    <message>
        <source>問題を自動で読み上げる</source>
        <translation>Speak Questions Auto&amp;matically</translation>
    </message>
    <message>
        <source>問題文を日本語の音声で読み上げ、もう一度押すと止める
読み上げ</source>
        <translation>Speak the question in a Japanese voice; press again to stop
Speak Question</translation>
    </message>
    <message>
        <source>選択肢を番号とともに読み上げ
選択肢の読み上げ</source>
        <translation>Speak the choices with their numbers
Speak Choices</translation>
    </message>
    <message>
        <source>新しい問題を表示したときと答えを選んだときに読み上げるかどうかを切り替え
自動で読み上げる</source>
        <translation>Speak each new question when it is shown and each verdict, or not
Speak Automatically</translation>
    </message>
    <message>
        <source>読み上げの音声: HTS voice nitech_jp_atr503_m001 (CC BY 3.0)</source>
        <translation>Speech voice: HTS voice nitech_jp_atr503_m001 (CC BY 3.0)</translation>
    </message>
    <message>
        <source>Copyright (c) 2003-2012 名古屋工業大学</source>
        <translation>Copyright (c) 2003-2012 Nagoya Institute of Technology</translation>
    </message>
    <message>
        <source>読み上げには open_jtalk が必要です (Debian のパッケージ open-jtalk)</source>
        <translation>Speech needs open_jtalk (the Debian package open-jtalk)</translation>
    </message>
    <message>
        <source>読み上げには辞書が必要です (Debian のパッケージ open-jtalk-mecab-naist-jdic)</source>
        <translation>Speech needs a dictionary (the Debian package open-jtalk-mecab-naist-jdic)</translation>
    </message>
    <message>
        <source>読み上げの音声 (.htsvoice) が見つかりません</source>
        <translation>No speech voice (.htsvoice) was found</translation>
    </message>
    <message>
        <source>%1 が音声を作れませんでした</source>
        <translation>%1 could not make the speech</translation>
    </message>
    <message>
        <source>%1 が %2 秒たっても終わらないので止めました</source>
        <translation>%1 was stopped: it had not finished after %2 seconds</translation>
    </message>
    <message>
        <source>読み上げの音声を %1 に置けません</source>
        <translation>The speech cannot be kept in %1</translation>
    </message>
    <message>
        <source>--suggest-readings には問題ファイルを 1 つ指定してください</source>
        <translation>--suggest-readings needs one question file</translation>
    </message>
    <message>
        <source>読みの辞書を使えません: 読みのモジュールがありません (%1)</source>
        <translation>the dictionary of readings cannot be used: the readings module is missing (%1)</translation>
    </message>
    <message>
        <source>読みの辞書を使えません: 辞書がありません (%1)。mecab-ipadic-utf8 を入れてください</source>
        <translation>the dictionary of readings cannot be used: it is not installed (%1); install mecab-ipadic-utf8</translation>
    </message>
    <message>
        <source>読みの辞書を使えません: %1 が壊れています</source>
        <translation>the dictionary of readings cannot be used: %1 is damaged</translation>
    </message>
    <message>
        <source>読みの辞書を使えません: %1</source>
        <translation>the dictionary of readings cannot be used: %1</translation>
    </message>
    <message>
        <source>薄い色の読みは辞書による推測です。間違っていることがあります</source>
        <translation>Readings in a lighter colour are the dictionary&apos;s guesses and can be wrong</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>読みを自動で付ける</source>
        <translation>&amp;Readings from the Dictionary</translation>
    </message>
    <message>
        <source>読みのない漢字に辞書の読みを薄い色で付ける
読みを自動で付ける</source>
        <translation>Show the dictionary&apos;s readings, lighter, over kanji that have none
Readings from the Dictionary</translation>
    </message>
    <message>
        <source>%1 は、辞書では「%2」と読みます</source>
        <translation>%1: the dictionary reads it %2</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>right</translation>
    </message>
    <message>
        <source>不正解</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>問題ごとの結果</source>
        <translation>Results by question</translation>
    </message>
    <message>
        <source>%1月%2日 %3%</source>
        <translation>%1/%2 %3%</translation>
    </message>
    <message>
        <source>記録がありません</source>
        <translation>No answers recorded</translation>
    </message>
    <message>
        <source>絵 %1 の説明がありません。%2 に 1 行で書くと、画面を見ない学習者に読み上げられます</source>
        <translation>the picture %1 has no description: one line in %2 is read to a learner who cannot see it</translation>
    </message>
    <message>
        <source>最後に終えたドリルの結果をもう一度表示
結果</source>
        <translation>Show the results of the last drill completed again
Results</translation>
    </message>
    <message>
        <source>復習する問題集が開かれていません</source>
        <translation>No question set is open to review</translation>
    </message>
</context>
</TS>
