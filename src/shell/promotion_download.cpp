/*
 * Fetches promotion pictures, checks each body and writes it under the program folder. DownloadAll
 * reads the settings, builds an address for every acceptable name, fetches them in one FetchAll
 * call and then goes through the pictures in order, storing each or showing two boxes.
 * DownloadPicture handles a single given address with the same Store step and shows one box on
 * failure. An empty reason text stands for success throughout.
 */
#include "promotion_download.h"

#include "platform/net_fetch.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/settings.h"
#include "platform/text_file.h"
#include "promotion.h"

namespace gaon::shell {

namespace {

struct Picture {
    QString name;
    QString folder;      // "aaa" or "bbb" on the server
    QString errorTitle;  // the caller's box
};

Picture Top(const QString& name) { return {name, QStringLiteral("aaa"), QStringLiteral("상단이미지Err")}; }
Picture Bottom(const QString& name) { return {name, QStringLiteral("bbb"), QStringLiteral("하단이미지Err")}; }

// The reason a fetched body cannot become the picture file, or an empty text when it was
// written.
QString Store(const gaon::FetchResult& fetched, const QString& target) {
    // Every check comes before the write, so a failed, empty or broken transfer leaves the target
    // alone. The first reason found is the one returned.
    if (!fetched.ok) return fetched.error;
    if (fetched.body.isEmpty()) return QStringLiteral("서버에서 받은 내용이 비어 있습니다.");
    if (!IsWholePicture(fetched.body)) return QStringLiteral("서버에서 받은 내용이 온전한 그림 파일이 아닙니다.");
    const gaon::Status written = gaon::TextFile::WriteBytes(target, fetched.body);
    if (!written.ok()) return QStringLiteral("그림 파일을 저장할 수 없습니다. (%1)").arg(written.error());
    return QString();
}

QString UnsafeNameReason() {
    return QStringLiteral("회원번호나 영업사원번호에 파일 이름으로 쓸 수 없는 문자가 있습니다.");
}

void ShowFailure(const QString& reason) { gaon::MsgBox(reason, gaon::MsgIcon::None, ApplicationTitle()); }

void ShowCallerBox(const Picture& picture) {
    gaon::MsgBox(QStringLiteral("(서버Error)Error downloading image from server."), gaon::MsgIcon::None,
                 picture.errorTitle);
}

void DownloadAll(const QList<Picture>& pictures) {
    // The downloads are the start-up's first use of the settings: a settings file that is
    // there but cannot be read is said here, once.
    const gaon::ReadResult<gaon::AppSettings> read = gaon::ReadSettingsFile();
    if (!read && !read.missing()) gaon::MsgBox(gaon::UnreadableSettingsWarning(read.error()));
    // A missing or unreadable file leaves the built-in settings in force, and the downloads go on.
    const gaon::AppSettings settings = read.value_or(gaon::AppSettings());
    QList<QUrl> urls;
    // Maps a picture to its place in urls, or -1 for a refused name. With a refused top name and a
    // good bottom one it holds -1 and 0, and results[0] belongs to the bottom picture. FetchAll
    // must therefore answer in the order of the addresses, one result each.
    QList<int> fetchedIndex;
    for (const Picture& p : pictures) {
        const bool safe = promotion::IsSafePictureName(p.name);
        fetchedIndex.append(safe ? int(urls.size()) : -1);
        if (safe) urls.append(promotion::PictureAddress(settings.promoBaseAddress, p.folder, p.name));
    }
    const QList<gaon::FetchResult> results = gaon::FetchAll(urls, settings.downloadTimeoutMs, settings.downloadMaxBytes);
    for (int i = 0; i < pictures.size(); ++i) {
        const QString reason = fetchedIndex[i] < 0
                                   ? UnsafeNameReason()
                                   : Store(results[fetchedIndex[i]], PromotionPicturePath(pictures[i].name));
        if (reason.isEmpty()) continue;
        ShowFailure(reason);
        ShowCallerBox(pictures[i]);
    }
}

}  // namespace

QString ApplicationTitle() { return QStringLiteral("가온별빛"); }

QString PromotionPicturePath(const QString& fileName) {
    // The name is appended as it stands, after ProgramPath has done its work on the folder.
    return gaon::ProgramPath(u"\\영업홍보이미지\\") + fileName;
}

bool DownloadPicture(const QUrl& source, const QString& target) {
    const gaon::AppSettings settings = gaon::LoadSettings();
    // value(0) yields a default result instead of reading past the end of an empty list.
    const gaon::FetchResult fetched =
        gaon::FetchAll({source}, settings.downloadTimeoutMs, settings.downloadMaxBytes).value(0);
    const QString reason = Store(fetched, target);
    if (reason.isEmpty()) return true;
    ShowFailure(reason);
    return false;
}

void DownloadPromotionPictures(const QString& topName, const QString& bottomName) {
    DownloadAll({Top(topName), Bottom(bottomName)});
}

void DownloadTopPicture(const QString& name) { DownloadAll({Top(name)}); }

void DownloadBottomPicture(const QString& name) { DownloadAll({Bottom(name)}); }

}  // namespace gaon::shell
