// The screw and nail types of the catalogue sources with their articles, as the pictures and the
// catalogue documents need them.
#pragma once

#include "engineering/timber/common_base_screw_types.h"
#include "model/catalogue/catalogue_fields.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace docgen {

// Lengths and diameters in mm. A value the source leaves empty is NaN (a text: empty), so that
// nothing can be drawn or printed from a value the record does not have.
struct TScrewArticleSource
{
    QString Key;
    QString ArticleNumber;
    QString Packages;
    double Length = 0;
    double LengthThreadTip = 0;
    double LengthThreadHead = 0; // double-threaded screws only
    bool OnRequest = false;
};

struct TScrewSource
{
    QString Key;
    QString Name;
    QString ImagePng;
    engineering::TScrewType ScrewType = engineering::TScrewType::None;
    engineering::TFastenerHeadType HeadType = engineering::TFastenerHeadType::Countersunk;
    engineering::TScrewThreadType ThreadType = engineering::TScrewThreadType::Full;
    engineering::TScrewDriveType DriveType = engineering::TScrewDriveType::IStern;
    engineering::TFastenerMaterialSurfaceType MaterialSurfaceType =
        engineering::TFastenerMaterialSurfaceType::SteelZincPlated;
    double DiameterHead = 0;
    double DiameterOuterThread = 0;
    double DiameterInnerThread = 0;
    double LengthTip = 0;
    double LengthHead = 0;
    double TensileCapacity = 0; // f_tens,k, kN
    double HeadPullThrough = 0; // f_head,k, N/mm²
    double Withdrawal = 0;      // f_ax,k, N/mm²
    double YieldMoment = 0;     // M_y,k, N·m
    QString ApprovalDeutsch;
    QString ApprovalEnglish;
    QString DeclarationOfPerformance;
    QList<TScrewArticleSource> Articles; // in the order of the article source
};

struct TNailArticleSource
{
    QString Key;
    QString ArticleNumber;
    QString Packages;
    double Length = 0;
    double LengthThreadTip = 0;
    bool OnRequest = false;
};

struct TNailSource
{
    QString Key;
    QString Name;
    QString ImagePng;
    model::TNailType NailType = model::TNailType::NailModel_A;
    model::TNailThreadType ThreadType = model::TNailThreadType::Ring;
    engineering::TFastenerHeadType HeadType = engineering::TFastenerHeadType::Round;
    engineering::TFastenerMaterialSurfaceType MaterialSurfaceType =
        engineering::TFastenerMaterialSurfaceType::SteelZincPlated;
    double DiameterHead = 0;
    double DiameterThread = 0;
    double HeadPullThrough = 0; // f_head,k, N/mm²
    double Withdrawal = 0;      // f_ax,k, N/mm²
    double YieldMoment = 0;     // M_y,k, N·m
    int ServiceClass = 0;       // 1 to 3; 0 when the source has none
    QString DoP;
    QList<TNailArticleSource> Articles;
};

struct TCatalogueSource
{
    QList<TScrewSource> Screws; // in the order of the sources
    QList<TNailSource> Nails;
};

// The picture file name of a type: its key with ".png".
QString PictureFileName(const QString& key);

// Reads catalogue/screws.csv, screw_articles.csv, nails.csv and nail_articles.csv under dataDir
// with the generator's own reader. Besides the generator's checks (layout, values, unique keys,
// articles that name a type of the sources), every type's ImagePng must be PictureFileName of its
// key, and that must be a plain file name. False with one message per fault.
bool ReadCatalogueSource(const QString& dataDir, TCatalogueSource& source, QStringList& errors);

} // namespace docgen
