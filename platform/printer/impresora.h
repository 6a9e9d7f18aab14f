#pragma once
// Impresora: the printer object the printing code draws on. It keeps the old
// object's model: a scale mode (twips unless changed), a current position,
// the font, colours and fill, and text output that moves the position the
// way the old object did:
//   - Print(t) draws t with its top at CurrentY, from CurrentX, then puts
//     CurrentX back to 0 and lowers CurrentY by one line (TextHeight).
//   - PrintSeguido(t) is the old `Print t;`: CurrentX moves past the text
//     and CurrentY stays, so the next output goes on the same line.
//   - A line break inside the text (CR LF, LF or CR) ends a line: the next
//     line starts at X 0, one line lower.
//   - A line that would run past the bottom of the printable area starts a
//     new page first (at Y 0, same X), unless the page is still at Y 0;
//     setSaltoAutomatico(false) turns that off.
//   - Line, boxes and circles leave the position at their end point (a
//     circle at its centre); pictures do not move it.
// Position (0, 0) is the top-left corner of the printable area; ScaleWidth
// and ScaleHeight are its size. Every operation is recorded in twips; the
// whole document goes to the backend at EndDoc or, when the backend takes
// it page by page (Dispositivo::entregaPorPaginas), each page goes as soon
// as a later page is drawn on, and only the pages not yet sent are kept.
//
// The old object raised an error on a value it refused; here such a setter
// or drawing call returns false and changes nothing, and the caller runs on.

#include "platform/printer/dispositivo.h"

#include <memory>
#include <optional>

namespace impresion {

class DispositivoGrabacion;

// How a document's run ended. Every caller looks at it: a run that did not
// reach its destination is told to the user and counts as nothing printed.
struct FinImpresion {
    bool ok = true;
    bool cancelado = false;  // the user called it off (chose no PDF file): nothing to tell
    QString motivo;          // why it failed, in Spanish, lower case, no final stop
    explicit operator bool() const { return ok; }
};

class Impresora {
public:
    explicit Impresora(std::unique_ptr<Dispositivo> dispositivo);
    ~Impresora();
    Impresora(const Impresora&) = delete;
    Impresora& operator=(const Impresora&) = delete;

    // On the Qt backend (paper, PDF file, preview) or on the recording one.
    static std::unique_ptr<Impresora> deQt();
    static std::unique_ptr<Impresora> deGrabacion();

    Dispositivo& dispositivo() { return *m_dispositivo; }
    // The recording backend when this printer uses it, else nullptr.
    DispositivoGrabacion* grabacion();

    // --- Scale and page -------------------------------------------------
    Escala ScaleMode() const { return m_escala; }
    void setScaleMode(Escala escala) { m_escala = escala; }
    double ScaleLeft() const { return 0.0; }
    double ScaleTop() const { return 0.0; }
    // The printable area in the current scale.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The paper in twips, in the current orientation.
    double Width() const;
    double Height() const;
    // The top-left corner of the printable area on the paper (its unprintable
    // border), in the current scale: position (0, 0) lies there.
    double origenX() const;
    double origenY() const;
    // Dots per inch of the output (see Dispositivo::puntosPorPulgada).
    double puntosPorPulgada() const;
    // A length of the current scale in twips, and back.
    double aTwips(double valor) const { return valor * twipsPorUnidad(m_escala); }
    double deTwips(double twips) const { return twips / twipsPorUnidad(m_escala); }

    Orientacion Orientation() const { return m_orientacion; }
    void setOrientation(Orientacion orientacion);
    Papel PaperSize() const { return m_papel; }
    void setPaperSize(Papel papel);
    int Copies() const { return m_copias; }
    bool setCopies(int copias);

    // --- Position -----------------------------------------------------------
    double CurrentX() const { return deTwips(m_x); }
    double CurrentY() const { return deTwips(m_y); }
    void setCurrentX(double x) { m_x = aTwips(x); }
    void setCurrentY(double y) { m_y = aTwips(y); }

    // --- Font and colours -------------------------------------------------
    QString FontName() const { return m_fuente.nombre; }
    bool setFontName(const QString& nombre);  // refuses a family the device lacks
    double FontSize() const { return m_fuente.tamano; }
    bool setFontSize(double puntos);  // more than 0, at most 2160
    bool FontBold() const { return m_fuente.negrita; }
    void setFontBold(bool v) { m_fuente.negrita = v; }
    bool FontItalic() const { return m_fuente.cursiva; }
    void setFontItalic(bool v) { m_fuente.cursiva = v; }
    bool FontUnderline() const { return m_fuente.subrayado; }
    void setFontUnderline(bool v) { m_fuente.subrayado = v; }
    bool FontStrikethru() const { return m_fuente.tachado; }
    void setFontStrikethru(bool v) { m_fuente.tachado = v; }
    const Fuente& fuente() const { return m_fuente; }
    // Transparent text (the default) leaves what is behind it; opaque text
    // paints the paper's white behind itself first.
    bool FontTransparent() const { return m_transparente; }
    void setFontTransparent(bool v) { m_transparente = v; }

    Color ForeColor() const { return m_colorTexto; }
    bool setForeColor(Color color);
    Color FillColor() const { return m_colorRelleno; }
    bool setFillColor(Color color);
    Relleno FillStyle() const { return m_relleno; }
    void setFillStyle(Relleno relleno) { m_relleno = relleno; }
    int DrawWidth() const { return m_grosor; }
    bool setDrawWidth(int grosor);  // at least 1
    EstiloTrazo DrawStyle() const { return m_estilo; }
    void setDrawStyle(EstiloTrazo estilo) { m_estilo = estilo; }

    // --- Text -------------------------------------------------------------
    void Print(const QString& texto = QString());
    void PrintSeguido(const QString& texto);
    // In the current scale and font: the widest line, and the lines' height
    // (one line for an empty text).
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto = QStringLiteral("A")) const;

    // --- Drawing ------------------------------------------------------------
    // Line (x1, y1)-(x2, y2), colour, B or BF; the colour defaults to ForeColor.
    bool Line(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt,
              Trazo trazo = Trazo::Linea);
    // Line -(x2, y2): from the current position.
    bool LineTo(double x2, double y2, std::optional<Color> color = std::nullopt, Trazo trazo = Trazo::Linea);
    // Circle (x, y), radius, colour, start, end, aspect. Angles in radians,
    // counter-clockwise, between -2 pi and 2 pi; with neither the circle is
    // closed and filled by FillStyle. Aspect is height / width: below 1 the
    // radius is the horizontal one, above 1 the vertical one.
    bool Circle(double x, double y, double radio, std::optional<Color> color = std::nullopt,
                std::optional<double> inicio = std::nullopt, std::optional<double> fin = std::nullopt,
                double aspecto = 1.0);
    // The picture stretched into the rectangle; without a size, its own
    // size from its resolution (96 dpi when it has none).
    bool PaintPicture(const QImage& imagen, double x, double y, std::optional<double> ancho = std::nullopt,
                      std::optional<double> alto = std::nullopt);

    // --- Pages and job ----------------------------------------------------
    void NewPage();
    // Sends the document to its destination (ok when there was nothing to
    // send). The position goes back to (0, 0) and Page to 1.
    [[nodiscard]] FinImpresion EndDoc();
    // Drops the document.
    void KillDoc();
    int Page() const { return m_pagina; }
    bool documentoAbierto() const { return m_abierto; }
    // The open document's pages not yet handed to the backend (all of them
    // unless it takes the document page by page).
    const Documento& documentoEnCurso() const { return m_documento; }
    // The pages of the open document so far, sent or not, and those of them
    // with something drawn on them (the sheets).
    int paginasEnCurso() const { return m_paginasEnviadas + int(m_documento.paginas.size()); }
    int hojasEnCurso() const;
    void setSaltoAutomatico(bool v) { m_saltoAutomatico = v; }
    // Without the automatic page break, a text line that would pass the
    // bottom of the printable area is left out instead of half drawn, and
    // counted: texts at fixed places are cut at the page edge and the
    // caller can say how much was lost.
    void setCortaAlPie(bool v) { m_cortaAlPie = v; }
    int lineasCortadas() const { return m_lineasCortadas; }

    // --- Printers and destination -----------------------------------------
    QStringList impresoras() const { return m_dispositivo->impresoras(); }
    // The description of an installed printer, its name when the system
    // gives none.
    QString descripcionImpresora(const QString& impresora) const {
        const QString d = m_dispositivo->descripcion(impresora);
        return d.isEmpty() ? impresora : d;
    }
    // The chosen printer; at start the system's default one.
    QString DeviceName() const { return m_nombre; }
    // Makes the installed printer of exactly this name the destination;
    // false, changing nothing, when there is none.
    bool eligeImpresora(const QString& nombre);
    // "Vista Previa" and "Generar fichero PDF": the printer stays chosen but
    // EndDoc shows or writes the document instead. Without a path the PDF
    // backend asks for one at EndDoc.
    void usaVistaPrevia() { m_destino = Destino::VistaPrevia; }
    void usaFicheroPdf(const QString& ruta = QString());
    Destino destino() const { return m_destino; }
    QString rutaPdf() const { return m_rutaPdf; }

private:
    QSizeF papelTwips() const;
    QMarginsF margenesTwips() const;
    double anchoTwips(const QString& linea) const;
    double altoTwips() const;
    void abre();
    Pagina paginaNueva() const;
    // Page by page: hands every kept page but the last to the backend.
    void enviaTerminadas();
    void enviaPagina(const Pagina& pagina);
    void anade(Operacion op);
    Operacion trazoBase(TipoOperacion tipo, Color color) const;
    bool linea(double x1, double y1, double x2, double y2, std::optional<Color> color, Trazo trazo);
    void imprime(const QString& texto, bool seguido);

    std::unique_ptr<Dispositivo> m_dispositivo;

    Escala m_escala = Escala::Twips;
    Papel m_papel = Papel::A4;
    Orientacion m_orientacion = Orientacion::Vertical;
    int m_copias = 1;
    double m_x = 0, m_y = 0;  // twips
    Fuente m_fuente;
    bool m_transparente = true;
    Color m_colorTexto = 0;
    Color m_colorRelleno = 0;
    Relleno m_relleno = Relleno::Transparente;
    int m_grosor = 1;
    EstiloTrazo m_estilo = EstiloTrazo::Continuo;
    bool m_saltoAutomatico = true;
    bool m_cortaAlPie = false;
    int m_lineasCortadas = 0;

    QString m_nombre;
    Destino m_destino = Destino::Impresora;
    QString m_rutaPdf;

    bool m_abierto = false;
    int m_pagina = 1;
    Documento m_documento;
    // Page by page: whether this document goes so, whether its delivery has
    // begun and failed, and the pages (and sheets) already sent.
    bool m_porPaginas = false;
    bool m_entregaEmpezada = false;
    bool m_entregaFallida = false;
    int m_paginasEnviadas = 0;
    int m_hojasEnviadas = 0;
};

}  // namespace impresion
