// The printed report of a module form as a PDF and as page pictures, compared with golden pages, for
// the tests of the module report writers.
#pragma once

#include "app/frame/app_form.h"
#include "app/report/report_prepare.h"
#include "app/tests/gui_fixture.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>

#include <gtest/gtest.h>

#include <vector>

namespace app::testing {

// The report of aForm (ReportPrepare) painted from its archive as a PDF document, and its pages at
// 60 dpi.
inline void PrintReportPages(app::TfrmApp& aForm, QPdfDocument& aDocument, QBuffer& aPdf,
                             std::vector<QImage>& aPages)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    app::TReportFailure failure;
    ASSERT_TRUE(aForm.ReportPrepare(stream, &failure)) << app::ReportFailureText(failure).toStdString();
    reportlib::TReportArchive archive;
    ASSERT_EQ(reportlib::ReadArchive(stream.data(), archive), reportlib::TArchiveStatus::Ok);
    aPdf.open(QIODevice::ReadWrite);
    ASSERT_TRUE(reportlib::WriteArchivePdf(archive, aPdf));
    aPdf.seek(0);
    aDocument.load(&aPdf);
    ASSERT_TRUE(WaitFor([&] { return aDocument.status() == QPdfDocument::Status::Ready; }));
    for (int page = 0; page < aDocument.pageCount(); ++page) {
        const QSizeF points = aDocument.pagePointSize(page);
        aPages.push_back(aDocument.render(page, (points * 60.0 / 72.0).toSize()));
    }
}

// Every page against "<aGolden>_<n>.png" (n from 1), each page's "Page n of m", and the texts
// somewhere in the report.
inline void ExpectGoldenReport(QPdfDocument& aDocument, const std::vector<QImage>& aPages,
                               const char* aGolden, const QStringList& aTexts)
{
    ASSERT_FALSE(aPages.empty());
    for (std::size_t page = 0; page < aPages.size(); ++page) {
        const QString golden = QStringLiteral("%1_%2.png").arg(QString::fromLatin1(aGolden)).arg(page + 1);
        EXPECT_EQ(testsupport::compareWithGolden(aPages[page],
                                                 testsupport::TestDataPath(golden.toUtf8().constData())),
                  "")
            << golden.toStdString();
    }
    QString all;
    for (int page = 0; page < aDocument.pageCount(); ++page) {
        const QString text = aDocument.getAllText(page).text();
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(aDocument.pageCount())));
        all += text;
    }
    for (const QString& expected : aTexts)
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString();
}

} // namespace app::testing
