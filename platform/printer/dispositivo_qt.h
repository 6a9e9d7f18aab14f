#pragma once
// The Qt backend, and the one place of the program that talks to QPrinter
// and the print preview. It paints the recorded pages onto
// - the chosen installed printer (paper), each page as the print finishes
//   it,
// - a PDF file ("Generar fichero PDF"), each page as the print finishes
//   it, into a scratch file that takes the file's place only at EndDoc (the
//   name asked through the dialog service then when no path was given), so
//   a dropped or failed run leaves no file and an old one as it was,
// - a preview window ("Vista Previa") at EndDoc, with the whole document,
//   shown modally through a hook that by default goes through the dialog
//   service, so tests never see it.
//
// Text metrics come from Qt's font matching at 20 pixels per point, so they
// are twips; the faces the layouts name are drawn with their Debian faces (the
// table of platform/ui/caras.h). The printable area of paper is the
// printer's own (its minimum margins); PDF and preview pages keep a fixed
// border of 360 twips, as the recording backend does.

#include "platform/printer/dispositivo.h"

#include <QFontMetricsF>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QPrinterInfo;
class QPrintPreviewDialog;

namespace impresion {

class DispositivoQt : public Dispositivo {
public:
    static constexpr double kMargenFijo = 360.0;

    // Shows the preview dialog, modally. Replaced in tests.
    using MostrarVistaPrevia = std::function<void(QPrintPreviewDialog& dialogo)>;
    // Installs a hook (an empty one restores the default); returns the old.
    static MostrarVistaPrevia fijaMostrarVistaPrevia(MostrarVistaPrevia mostrar);

    // `impresoras`: a fixed list of installed printers in place of the
    // system's, none of them a real queue (paper to them fails): tests
    // never reach the machine's printers.
    explicit DispositivoQt(std::optional<QStringList> impresoras = std::nullopt);
    ~DispositivoQt() override;

    // The PDF file the last PDF delivery wrote; empty when it wrote none.
    QString ultimoPdf() const { return m_ultimoPdf; }

    QStringList impresoras() const override;
    QString descripcion(const QString& impresora) const override;
    QString impresoraPredeterminada() const override;
    bool conoceFuente(const QString& familia) const override;
    double anchoTexto(const Fuente& fuente, const QString& linea) const override;
    double altoLinea(const Fuente& fuente) const override;
    QMarginsF margenes(Destino destino, const QString& impresora, Papel papel,
                       Orientacion orientacion) const override;
    double puntosPorPulgada(Destino destino, const QString& impresora) const override;
    bool entrega(const Documento& documento) override;
    QString motivoFallo() const override { return m_motivo; }
    bool entregaPorPaginas(const Documento& cabecera) const override;
    bool empiezaEntrega(const Documento& cabecera) override;
    bool entregaPagina(const Pagina& pagina) override;
    bool terminaEntrega() override;
    void abandonaEntrega() override;

private:
    struct EnCurso;
    QPrinterInfo cola(const QString& impresora) const;  // null for the fixed list
    // A job's printer for paper or a PDF file at `rutaPdf` (nullptr, with
    // the reason, when the chosen printer is not installed).
    std::unique_ptr<QPrinter> impresoraPara(const Documento& documento, const QString& rutaPdf);
    // Whether a PDF may be written at `ruta`; the reason when not.
    bool admitePdf(const QString& ruta);
    // The reason of a delivery that failed without one yet.
    void noAdmitido(const Documento& documento, const QString& rutaPdf);
    bool pinta(QPrinter& impresora, const Documento& documento);
    // A whole document handed over at once, through the page-by-page path.
    bool enteroPorPaginas(const Documento& documento);
    bool aVistaPrevia(const Documento& documento);

    std::unique_ptr<QPrinter> m_impresora;  // the job being delivered
    std::unique_ptr<EnCurso> m_enCurso;     // the one delivered page by page
    QString m_ultimoPdf;
    QString m_motivo;  // why the last delivery failed; empty when called off
    QStringList m_familias;
    // The fonts measured so far, each with the widths it gave: a print run
    // measures a handful of fonts in turn, most texts twice (to place them,
    // then as they are drawn), and Qt's layout of a text costs far more
    // than a lookup. The widths are kept in two generations: when the
    // newer fills up it becomes the older and the older is dropped, so the
    // texts a print keeps coming back to (the words of a column, titles)
    // stay while the ones met once (codes, amounts) go.
    struct Medida {
        Fuente fuente;
        QFontMetricsF metricas;
        QHash<QString, double> anchos;
        QHash<QString, double> anteriores;
    };
    Medida& medida(const Fuente& fuente) const;
    mutable std::vector<std::unique_ptr<Medida>> m_medidas;
    mutable QHash<QString, bool> m_conocidas;  // conoceFuente's answers
    mutable QHash<QString, QMarginsF> m_margenes;
    std::optional<QStringList> m_fijas;
};

}  // namespace impresion
