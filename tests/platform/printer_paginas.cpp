// A document delivered page by page: each finished page leaves the printer
// object as soon as a later page is drawn on, so a long run keeps one page;
// the pages that arrive are those the whole document holds; blank trailing
// pages stay out; a dropped or failed run is abandoned. On the Qt backend a
// PDF is written page by page into a scratch file that replaces the file
// only at the end.

#include "platform/printer/dispositivo_grabacion.h"
#include "platform/printer/dispositivo_qt.h"
#include "platform/printer/impresora.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace impresion;

namespace {

// The recording metrics, taking documents page by page and noting how many
// pages the printer object still held when each arrived.
class DispositivoPorPaginas : public DispositivoGrabacion {
public:
    std::function<int()> guardadas;
    QStringList llamadas;
    Documento recibido;
    size_t mayorGuardadas = 0;
    size_t fallaEnPagina = 0;  // 1 = the first page fails

    bool entregaPorPaginas(const Documento& cabecera) const override {
        return cabecera.destino != Destino::VistaPrevia;
    }
    bool empiezaEntrega(const Documento& cabecera) override {
        llamadas << QStringLiteral("empieza");
        recibido = cabecera;
        return true;
    }
    bool entregaPagina(const Pagina& pagina) override {
        llamadas << QStringLiteral("pagina");
        recibido.paginas.push_back(pagina);
        mayorGuardadas = std::max(mayorGuardadas, size_t(guardadas()));
        return recibido.paginas.size() != fallaEnPagina;
    }
    bool terminaEntrega() override {
        llamadas << QStringLiteral("termina");
        return true;
    }
    void abandonaEntrega() override { llamadas << QStringLiteral("abandona"); }
};

struct PorPaginas {
    DispositivoPorPaginas* disp = new DispositivoPorPaginas;
    Impresora imp{std::unique_ptr<Dispositivo>(disp)};
    PorPaginas() {
        disp->guardadas = [this] { return int(imp.documentoEnCurso().paginas.size()); };
    }
};

// A listing of `lineas` lines with the page breaks the text makes, a line
// and a box per page, and a blank page in the middle.
void listado(Impresora& imp, int lineas) {
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontSize(10);
    int pagina = imp.Page();
    for (int i = 1; i <= lineas; ++i) {
        imp.Print(QStringLiteral("Línea %1 del listado").arg(i));
        if (imp.Page() != pagina) {
            pagina = imp.Page();
            imp.Line(0, 0, 5000, 0);
        }
        if (i == lineas / 2) {
            imp.NewPage();
            imp.NewPage();
            pagina = imp.Page();
        }
    }
    imp.Line(100, 100, 2000, 900, std::nullopt, Trazo::Caja);
}

TEST(ImpresoraPorPaginas, TheSamePagesArriveAndOnlyTheOneBeingDrawnIsKept) {
    auto entera = Impresora::deGrabacion();
    listado(*entera, 1000);
    const int paginas = int(entera->documentoEnCurso().paginas.size());
    ASSERT_TRUE(entera->EndDoc());
    ASSERT_GT(paginas, 10);

    PorPaginas p;
    listado(p.imp, 1000);
    EXPECT_EQ(p.imp.paginasEnCurso(), paginas);
    EXPECT_EQ(p.imp.hojasEnCurso(), paginas - 1) << "the blank page in the middle is no sheet";
    EXPECT_LE(p.imp.documentoEnCurso().paginas.size(), 1u);
    ASSERT_TRUE(p.imp.EndDoc());
    EXPECT_LE(p.disp->mayorGuardadas, 3u) << "a page leaves when a later one is drawn on";
    EXPECT_EQ(p.disp->llamadas.first(), QStringLiteral("empieza"));
    EXPECT_EQ(p.disp->llamadas.last(), QStringLiteral("termina"));
    EXPECT_EQ(p.disp->llamadas.count(QStringLiteral("pagina")), paginas);
    EXPECT_EQ(vuelca(p.disp->recibido), entera->grabacion()->volcado()) << "the whole document, page for page";
    EXPECT_FALSE(p.imp.documentoAbierto());
}

TEST(ImpresoraPorPaginas, TrailingBlankPagesAreNotSentButABlankDocumentGivesItsFirstPage) {
    PorPaginas p;
    p.imp.Print(QStringLiteral("Única"));
    p.imp.NewPage();
    p.imp.NewPage();
    ASSERT_TRUE(p.imp.EndDoc());
    EXPECT_EQ(p.disp->recibido.paginas.size(), 1u);

    PorPaginas vacia;
    vacia.imp.NewPage();
    vacia.imp.NewPage();
    ASSERT_TRUE(vacia.imp.EndDoc());
    ASSERT_EQ(vacia.disp->recibido.paginas.size(), 1u);
    EXPECT_TRUE(vacia.disp->recibido.paginas[0].operaciones.empty());
}

TEST(ImpresoraPorPaginas, ADroppedOrFailedRunIsAbandonedAndTheNextStartsAfresh) {
    PorPaginas p;
    listado(p.imp, 300);
    p.imp.KillDoc();
    EXPECT_FALSE(p.disp->llamadas.contains(QStringLiteral("termina")));
    EXPECT_EQ(p.disp->llamadas.last(), QStringLiteral("abandona"));

    p.disp->llamadas.clear();
    p.disp->fallaEnPagina = 2;
    listado(p.imp, 300);
    EXPECT_FALSE(p.imp.EndDoc());
    EXPECT_EQ(p.disp->llamadas.count(QStringLiteral("pagina")), 2) << "nothing more is sent after the failure";
    EXPECT_EQ(p.disp->llamadas.last(), QStringLiteral("abandona"));

    p.disp->llamadas.clear();
    p.disp->fallaEnPagina = 0;
    p.imp.Print(QStringLiteral("Otra"));
    EXPECT_TRUE(p.imp.EndDoc());
    EXPECT_EQ(p.disp->llamadas, (QStringList{"empieza", "pagina", "termina"}));
}

TEST(ImpresoraPorPaginas, ThePreviewStillGetsTheWholeDocument) {
    PorPaginas p;
    p.imp.usaVistaPrevia();
    listado(p.imp, 300);
    EXPECT_EQ(int(p.imp.documentoEnCurso().paginas.size()), p.imp.paginasEnCurso());
    ASSERT_TRUE(p.imp.EndDoc());
    EXPECT_TRUE(p.disp->llamadas.isEmpty());
    ASSERT_EQ(p.disp->documentos().size(), 1u);
}

// The scratch files a PDF run left in the folder.
QStringList borradores(const QString& carpeta) {
    return QDir(carpeta).entryList({QStringLiteral(".ostrevane-*")}, QDir::Files | QDir::Hidden);
}

TEST(ImpresoraPorPaginas, APdfIsWrittenPageByPageAndADroppedRunLeavesTheOldFile) {
    const QString ruta = entorno::ruta(QStringLiteral("listado.pdf"));
    const QString carpeta = QFileInfo(ruta).absolutePath();
    auto imp = Impresora::deQt();
    imp->usaFicheroPdf(ruta);
    listado(*imp, 400);
    EXPECT_LE(imp->documentoEnCurso().paginas.size(), 1u);
    EXPECT_FALSE(QFile::exists(ruta)) << "the file appears whole, at the end";
    ASSERT_TRUE(imp->EndDoc());
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_TRUE(borradores(carpeta).isEmpty());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    EXPECT_TRUE(antes.startsWith("%PDF"));

    imp->usaFicheroPdf(ruta);
    listado(*imp, 400);
    imp->KillDoc();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes) << "a dropped run leaves the old file as it was";
    EXPECT_TRUE(borradores(carpeta).isEmpty()) << "and no scratch file";
}

}  // namespace
