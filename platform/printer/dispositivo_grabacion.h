#pragma once
// The recording backend: keeps every finished document for tests, with text
// metrics that do not depend on this machine's fonts, so printed layouts
// come out the same everywhere.
//
// Fixed metrics, in twips, for a font of size s points (20 * s twips):
//   - width of a line: characters (Unicode code points, blanks included)
//     times 0.6 * 20 * s for monospaced families (Courier New, Courier,
//     Liberation Mono, DejaVu Sans Mono, Lucida Console, Consolas) and
//     0.5 * 20 * s for every other family; bold, italic and underline do not
//     change it. Courier New 10: 120 per character; Arial 10: 100.
//   - height of a line: 1.2 * 20 * s (240 for 10 points).
// Page: the paper of the chosen size (A4 portrait 11906 x 16838) less a
// fixed border of 360 twips (a quarter inch) on every side, for every
// destination: the printable area of A4 portrait is 11186 x 16118.
// Known families: Arial, Courier New, Times New Roman, Tahoma, Verdana,
// MS Sans Serif, Courier, Helvetica, Times, the Liberation and DejaVu
// families and the monospaced ones above; tests may add more.

#include "platform/printer/dispositivo.h"

#include <QHash>
#include <vector>

namespace impresion {

class DispositivoGrabacion : public Dispositivo {
public:
    static constexpr double kAnchoMonoespaciada = 0.6;
    static constexpr double kAnchoProporcional = 0.5;
    static constexpr double kAltoLinea = 1.2;
    static constexpr double kMargen = 360.0;

    DispositivoGrabacion();

    // The printers a test pretends are installed, and the default one
    // (the first of the list when not given).
    void fijaImpresoras(const QStringList& nombres, const QString& predeterminada = QString());
    void anadeFuente(const QString& familia);
    // Makes every following delivery fail, as a missing printer would, with
    // this reason (empty: as if the user called it off).
    void fallaEntregas(bool fallar, const QString& motivo = QStringLiteral("la impresora no responde")) {
        m_fallar = fallar;
        m_motivo = motivo;
    }

    // The documents delivered so far, oldest first.
    const std::vector<Documento>& documentos() const { return m_documentos; }
    // Every delivered document dumped, one after another.
    QStringList volcado() const;
    void borra() { m_documentos.clear(); }

    static bool esMonoespaciada(const QString& familia);

    // The lines measured so far (calls of anchoTexto): what a layout costs
    // on a real printer, where measuring a text means laying it out.
    qint64 medidas() const { return m_medidas; }

    QStringList impresoras() const override { return m_impresoras; }
    QString descripcion(const QString& impresora) const override { return m_descripciones.value(impresora); }
    void fijaDescripcion(const QString& impresora, const QString& texto) { m_descripciones[impresora] = texto; }
    QString impresoraPredeterminada() const override { return m_predeterminada; }
    bool conoceFuente(const QString& familia) const override;
    double anchoTexto(const Fuente& fuente, const QString& linea) const override;
    double altoLinea(const Fuente& fuente) const override;
    QMarginsF margenes(Destino destino, const QString& impresora, Papel papel,
                       Orientacion orientacion) const override;
    bool entrega(const Documento& documento) override;
    QString motivoFallo() const override { return m_motivo; }

private:
    QStringList m_impresoras;
    QHash<QString, QString> m_descripciones;
    QString m_predeterminada;
    QStringList m_fuentes;
    bool m_fallar = false;
    QString m_motivo;
    std::vector<Documento> m_documentos;
    mutable qint64 m_medidas = 0;
};

}  // namespace impresion
