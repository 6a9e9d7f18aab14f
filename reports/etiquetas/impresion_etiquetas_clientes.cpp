/*
 * Prints one run of client labels from a list of rows. imprime loads the settings of the label
 * type, has compruebaAjustes accept or refuse them, turns the row quantities into placed cells and
 * looks the clients up in one visit to the database; only then does it change the printer's state.
 * Each cell leads back to its row through origen, and the row finds its client by code or, without
 * one, by name. Scale and automatic page break belong to the shared printer, so they are changed
 * before the printing loop and set again after it.
 */
#include "reports/etiquetas/impresion_etiquetas_clientes.h"

#include "core/basico/ajuste_texto.h"
#include "core/datos/bases.h"
#include "masters/clientes/clientes.h"
#include "platform/db/base.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"

namespace impresionEtiquetasClientes {

namespace {

// The text of every label begins this far right of and below its cell's corner.
constexpr double kSangria = 0.5;  // mm
// There are 1440 twips to the inch of 25.4 mm, so a paper width of 11906 twips is about 210 mm.
constexpr double kMmPorTwip = 25.4 / 1440.0;

QString textoDe(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

}  // namespace

QString lineaPoblacion(const QVariant& cpostal, const QVariant& poblacion, const QVariant& provincia) {
    // A Null converts to an empty text, so without these tests a Null town would equal an empty
    // province. With postal code 28001 that pair keeps both separators and gives "28001 -  - ".
    const bool igual = poblacion.isValid() && !poblacion.isNull() && provincia.isValid() && !provincia.isNull() &&
                       poblacion.toString() == provincia.toString();
    const QString cp = textoDe(cpostal);
    if (igual)
        return cp + QStringLiteral(" - ") + textoDe(provincia);
    return cp + QStringLiteral(" - ") + textoDe(poblacion) + QStringLiteral(" - ") + textoDe(provincia);
}

// The order of the checks matters: the settings are used for the sheet check only once the file
// has been read without error or warning, exists and is complete. The first check that fails gives
// the message.
QString compruebaAjustes(int tipo, const etiquetasClientes::Lectura& l, double anchoPapel, double altoPapel) {
    const QString fichero = etiquetasClientes::fichero(tipo);
    if (l.error)
        return *l.error + QStringLiteral(" No se imprime nada.");
    if (!l.avisos.isEmpty())
        return l.avisos.join(u'\n') + QStringLiteral("\nNo se imprime nada.");
    if (!l.existe)
        return QStringLiteral("No se encuentra el fichero %1 de las etiquetas de clientes de tipo %2 (ni su modelo %3, "
                              "del que se hace); no se imprime nada.")
            .arg(fichero, QString::number(tipo == 1 ? 1 : 2), etiquetasClientes::modelo(tipo));
    if (!l.completa())
        return QStringLiteral("El fichero %1 de las etiquetas de clientes está incompleto: tiene %2 de sus %3 líneas; "
                              "no se imprime nada.")
            .arg(fichero)
            .arg(l.lineas)
            .arg(etiquetasClientes::kLineas);
    // imprime passes the same 1, 1 to coloca, so the sheet is checked with the arguments it is
    // laid out with.
    const QString aviso = hojaEtiquetas::compruebaHoja(l.ajustes.hoja(), 1, 1, anchoPapel, altoPapel);
    if (!aviso.isEmpty())
        return QStringLiteral("%1: %2 No se imprime nada.").arg(fichero, aviso);
    return QString();
}

// A refusal, and a document that terminaDocumento does not finish, both return a default Resultado
// with impreso false. In the second case the list of clients not found is dropped without its
// message.
Resultado imprime(int tipo, const QList<filasEtiquetas::Fila>& filas) {
    ui::Dialogos& d = ui::dialogos();
    impresion::Impresora& p = impresion::impresora();
    const etiquetasClientes::Lectura lectura = etiquetasClientes::carga(tipo);
    const QString aviso = compruebaAjustes(tipo, lectura, p.Width() * kMmPorTwip, p.Height() * kMmPorTwip);
    if (!aviso.isEmpty()) {
        d.mensaje(aviso);
        return {};
    }
    const hojaEtiquetas::Hoja hoja = lectura.ajustes.hoja();

    // Holds one entry per row, zeros included, because celda.origen is later used as an index into
    // filas; skipping a row here would print the wrong clients.
    std::vector<int> cantidades;
    cantidades.reserve(size_t(filas.size()));
    QStringList codigos, nombres;
    for (const filasEtiquetas::Fila& f : filas) {
        const int n = hojaEtiquetas::cantidad(f.cantidad);
        cantidades.push_back(n);
        // Only rows that ask for labels are looked up, each in one of the two lists: by code when
        // it has one, else by name.
        if (n > 0)
            (f.codigo.isEmpty() ? nombres : codigos) << (f.codigo.isEmpty() ? f.concepto : f.codigo);
    }
    const std::vector<hojaEtiquetas::Celda> celdas = hojaEtiquetas::coloca(hoja, 1, 1, cantidades);
    Resultado r;
    // No labels asked for is a success, not a refusal: impreso is true with 0 labels and 0 pages,
    // and neither the database nor a document is opened.
    if (celdas.empty()) {
        r.impreso = true;
        return r;
    }

    clientes::Direcciones direcciones;
    {
        // ventas lives only in this block, so it is gone before the first label prints.
        // direcciones is declared outside because the loop below keeps pointers into it.
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (ventas.estaAbierta())
            direcciones = clientes::direcciones(ventas, codigos, nombres);
        if (!ventas.estaAbierta() || !direcciones.resultado) {
            d.mensaje(QStringLiteral("No se pueden leer los clientes de Ventas.mdb; no se imprime nada."), ui::Icono::Error);
            return {};
        }
    }

    const impresion::Escala escalaAntes = p.ScaleMode();
    p.setScaleMode(impresion::Escala::Milimetros);
    // A label near the paper's foot never pushes the rest onto a page of its own.
    p.setSaltoAutomatico(false);
    (void)p.setFontName(QStringLiteral("Arial"));
    (void)p.setFontSize(10);
    // Counts from 0, as celda.pagina does, and only goes up, so the cells have to come in page
    // order.
    int pagina = 0;
    for (const hojaEtiquetas::Celda& celda : celdas) {
        // A loop rather than a single step: a cell on page 2 while pagina is 0 takes two NewPage
        // calls.
        while (pagina < celda.pagina) {
            p.NewPage();
            ++pagina;
        }
        const filasEtiquetas::Fila& fila = filas.at(celda.origen);
        // Stays null when the client is not found, and the label then carries only the row's
        // concepto.
        const clientes::Direccion* c = nullptr;
        if (!fila.codigo.isEmpty()) {
            const auto it = direcciones.porCodigo.constFind(fila.codigo);
            c = it == direcciones.porCodigo.constEnd() ? nullptr : &*it;
        } else {
            const auto it = direcciones.porNombre.constFind(fila.concepto);
            c = it == direcciones.porNombre.constEnd() ? nullptr : &*it;
        }
        // The cells are laid out from the corner of the page area, where the
        // printer prints, not from the paper's.
        const double x0 = celda.x + kSangria;
        const double y0 = celda.y + kSangria;
        // Name and street wrap within the label less the indent, so no line
        // reaches into the next label.
        const double ancho = hoja.ancho - kSangria;
        p.setFontBold(true);
        // Only the name gets a vertical position. Street and town go on from where the text before
        // them ended, so a name that wraps moves them down.
        p.setCurrentX(x0);
        p.setCurrentY(y0);
        (void)Basico::Imprime_Texto_Recuadro(c ? c->Nombre : fila.concepto, ancho, x0);
        p.setFontBold(false);
        if (c) {
            // A Null street prints nothing at all, so the town line moves up instead of leaving a
            // gap.
            if (c->Calle.isValid() && !c->Calle.isNull())
                (void)Basico::Imprime_Texto_Recuadro(c->Calle.toString(), ancho, x0);
            p.setCurrentX(x0);
            p.Print(lineaPoblacion(c->CPostal, c->Poblacion, c->Provincia));
        } else if (!r.sinCliente.contains(fila.concepto)) {
            r.sinCliente << fila.concepto;
        }
        ++r.etiquetas;
    }
    // Done before the document is ended, so the printer is left in the same state whether or not
    // terminaDocumento succeeds.
    p.setFontBold(true);
    p.setSaltoAutomatico(true);
    p.setScaleMode(escalaAntes);
    if (!impresion::terminaDocumento(p, QStringLiteral("la hoja de etiquetas")))
        return {};
    r.paginas = pagina + 1;
    r.impreso = true;
    if (!r.sinCliente.isEmpty())
        d.mensaje(QStringLiteral("Estos clientes ya no están en el fichero de clientes; sus etiquetas llevan sólo el nombre:\n%1")
                      .arg(r.sinCliente.join(u'\n')));
    return r;
}

}  // namespace impresionEtiquetasClientes
