#include "documents/impresion/impresion_resguardo.h"

#include "core/basico/ajuste_texto.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/diseno/resguardo.h"
#include "documents/diseno/valores_diseno.h"
#include "masters/comun/monedas.h"
#include "platform/db/base.h"
#include "platform/files/ficheros.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"

namespace impresionResguardo {

namespace {

using impresion::Impresora;

const QString kFecha = QStringLiteral("Fecha entrada:");
const QString kReparacion = QStringLiteral("Nº Reparación:");
const QString kAccesorios = QStringLiteral("Accesorios: ");
const QString kDiezBlancos = QStringLiteral("          ");
const QString kBlanco = QStringLiteral(" ");

// One receipt on the printer, from the set-up of its font to its last line.
class Copia {
public:
    Copia(const documentos::Documento& doc, const resguardo::Resguardo& r, const diseno::ValoresDiseno& d)
        : m_p(impresion::impresora()), m_doc(doc), m_r(r), m_d(d), m_h(caja("h_averia")) {}

    void imprime(bool renuncia, const QImage& logo);

private:
    double caja(const char* nombre) const { return m_r.numero(QLatin1String(nombre)); }
    QString texto(const char* nombre) const { return m_r.valor(QLatin1String(nombre)); }
    QString rotulo(const char* nombre) const { return m_d.texto(QLatin1String(nombre)); }
    double ancho(const QString& t) const { return m_p.TextWidth(t); }

    // The top of a line whose texts share it: the current Y, or the top of
    // a new page when the line would pass the bottom of this one (a text
    // printed there would start a page of its own and leave the rest of
    // the line behind).
    double renglon() {
        const double y = m_p.CurrentY();
        if (y > 0 && y + m_p.TextHeight() > m_p.ScaleHeight() + 1e-9) {
            m_p.NewPage();
            return 0;
        }
        return y;
    }
    double renglonEn(double y) {
        m_p.setCurrentY(y);
        return renglon();
    }
    void en(double x, double y, const QString& t) {
        m_p.setCurrentX(x);
        m_p.setCurrentY(y);
        m_p.Print(t);
    }
    void lineaVacia() { m_p.Print(QString()); }
    // Word-wrapped; a width that leaves no room wraps at the page's edge
    // instead of one character a line.
    void parte(const QString& t, double anchoTexto, double x) {
        Basico::Parte_Texto(t, anchoTexto > 0 ? anchoTexto : m_p.ScaleWidth() - x, x);
    }

    void cliente();
    void pareja(const QString& rotuloA, const QString& valorA, const QString& rotuloB, const QString& valorB,
                bool blancoTrasB);
    void textoLargo(const QString& rotuloTexto, const QString& valor);

    Impresora& m_p;
    const documentos::Documento& m_doc;
    const resguardo::Resguardo& m_r;
    const diseno::ValoresDiseno& m_d;
    const double m_h;  // left edge of the fault block, the waiver and the footer
};

void Copia::cliente() {
    const documentos::Tercero& t = m_doc.tercero;
    const QString bloque = texto("resCliente");
    const double hc = caja("h_cliente");
    const double top = renglonEn(caja("v_cliente"));
    m_p.setFontBold(false);
    en(hc, top, bloque);
    const double x0 = hc + ancho(bloque + kBlanco);
    m_p.setCurrentY(top);

    QString telefonos = t.Tfno;
    for (const QString& otro : {t.Tfno2, t.Movil}) {
        if (otro.isEmpty())
            continue;
        if (!telefonos.isEmpty())
            telefonos += u'/';
        telefonos += otro;
    }
    struct Linea {
        bool imprime;
        const char* rotulo;
        QString valor;
    };
    const Linea lineas[] = {
        {m_d.marcada(QStringLiteral("chNombre")), "txtResNombre", t.Nombre},
        {m_d.marcada(QStringLiteral("chDireccion")), "txtResDireccion", t.Calle},
        {muestraPoblacion(t.Poblacion, t.Provincia) && m_d.marcada(QStringLiteral("chPoblacion")), "txtResPoblacion",
         t.Poblacion},
        {m_d.marcada(QStringLiteral("chProvincia")), "txtResProvincia", t.CPostal + kBlanco + t.Provincia},
        {m_d.marcada(QStringLiteral("chCif")), "txtResCif", t.DNI},
        {m_d.marcada(QStringLiteral("chTfno")), "txtResTfno", telefonos},
    };
    for (const Linea& l : lineas) {
        if (!l.imprime)
            continue;
        const double y = renglon();
        const QString r = rotulo(l.rotulo);
        m_p.setFontBold(true);
        en(x0, y, r);
        const double x = hc + ancho(bloque + kBlanco) + ancho(r + kBlanco);
        m_p.setFontBold(false);
        en(x, y, l.valor);
    }
}

// Two captioned values on one line from the fault block's edge: the second
// stands past the first caption, its value and ten blanks. A line where
// neither value prints takes no room.
void Copia::pareja(const QString& rotuloA, const QString& valorA, const QString& rotuloB, const QString& valorB,
                   bool blancoTrasB) {
    if (valorA.isEmpty() && valorB.isEmpty())
        return;
    const double y = renglon();
    m_p.setFontBold(true);
    if (!valorA.isEmpty()) {
        en(m_h, y, rotuloA);
        const double x = m_h + ancho(rotuloA + kBlanco);
        m_p.setFontBold(false);
        en(x, y, valorA);
    }
    if (!valorB.isEmpty()) {
        m_p.setFontBold(true);
        const double xb = m_h + ancho(rotuloA + kBlanco + valorA + kDiezBlancos);
        en(xb, y, rotuloB);
        const double x = xb + ancho(blancoTrasB ? rotuloB + kBlanco : rotuloB);
        m_p.setFontBold(false);
        en(x, y, valorB);
    }
    m_p.setFontBold(false);
}

// A caption and its text wrapped beside it, up to the fault block's width
// measured from the page's left edge.
void Copia::textoLargo(const QString& rotuloTexto, const QString& valor) {
    const double y = renglon();
    m_p.setFontBold(true);
    en(m_h, y, rotuloTexto);
    const double x = m_h + ancho(rotuloTexto + kBlanco);
    m_p.setFontBold(false);
    m_p.setCurrentY(y);
    parte(valor, caja("ancho_averia") - x, x);
}

void Copia::imprime(bool renuncia, const QImage& logo) {
    m_p.setScaleMode(impresion::Escala::Centimetros);
    m_p.setSaltoAutomatico(true);
    m_p.setFontName(QStringLiteral("Arial"));
    m_p.setFontSize(10);
    m_p.setFontTransparent(true);
    m_p.setFontBold(false);
    m_p.setFontItalic(false);
    m_p.setFontUnderline(false);
    m_p.setForeColor(0);

    if (!logo.isNull())
        m_p.PaintPicture(logo, caja("h_logo"), caja("v_logo"), caja("ancho_logo"), caja("alto_logo"));
    // The company text stands on whole centimetres, halves to even.
    Basico::Imprime_En_Posicion(vb::Round(caja("h_empresa")), vb::Round(caja("v_empresa")), texto("resEmpresa"));

    cliente();

    const documentos::DatosReparacion& rep = m_doc.reparacion;
    const int pagina = m_p.Page();
    {
        const double y = renglonEn(caja("v_averia"));
        const QString fecha = m_doc.fecha;
        m_p.setFontBold(true);
        en(m_h, y, kFecha);
        const double xf = m_h + ancho(kFecha + kBlanco);
        m_p.setFontBold(false);
        en(xf, y, fecha);
        m_p.setFontBold(true);
        const double xr = xf + ancho(fecha + kDiezBlancos);
        en(xr, y, kReparacion);
        const double xn = xr + ancho(kReparacion + kBlanco);
        m_p.setFontBold(false);
        en(xn, y, QString::number(m_doc.numero));
    }
    pareja(rotulo("txtResTipo"), rep.Tipo, rotulo("txtResSerie"), rep.NSerie, false);
    pareja(rotulo("txtResMarca"), rep.marca, rotulo("txtResModelo"), rep.Modelo, true);

    lineaVacia();
    if (!rep.Descripcion.isEmpty())
        textoLargo(rotulo("txtResAveria"), rep.Descripcion);
    lineaVacia();
    if (!rep.Reparacion.isEmpty())
        textoLargo(rotulo("txtResRep"), rep.Reparacion);
    if (!rep.Accesorios.isEmpty()) {
        lineaVacia();
        const double y = renglon();
        m_p.setFontBold(true);
        en(m_h, y, kAccesorios);
        const double x = m_h + ancho(kAccesorios);
        m_p.setFontBold(false);
        m_p.setCurrentY(y);
        parte(rep.Accesorios, caja("ancho_averia") - x, x);
    }
    // The fault block fills at least its height, on the page it began on.
    const double fondo = caja("v_averia") + caja("alto_averia");
    if (m_p.Page() == pagina && m_p.CurrentY() < fondo)
        m_p.setCurrentY(fondo);
    m_p.setFontBold(false);

    if (renuncia) {
        lineaVacia();
        parte(texto("txtRenuncia"), caja("ancho_averia"), m_h);
        for (int i = 0; i < 3; ++i)  // room for the client's signature
            lineaVacia();
    }
    lineaVacia();
    parte(texto("txtPie"), caja("ancho_averia"), m_h);
    lineaVacia();
}

}  // namespace

bool muestraPoblacion(const QString& Poblacion, const QString& Provincia) {
    return Poblacion.trimmed().compare(Provincia.trimmed(), Qt::CaseInsensitive) != 0;
}

int imprime(const documentos::Documento& doc, const resguardo::Resguardo& r, const diseno::ValoresDiseno& d,
            bool Imprimir_Renuncia, const QImage& logo, impresion::FinImpresion* fallo) {
    int entregados = 0;
    const int n = r.copias();
    for (int i = 0; i < n; ++i) {
        Copia(doc, r, d).imprime(Imprimir_Renuncia, logo);
        const impresion::FinImpresion fin = impresion::impresora().EndDoc();
        if (!fin) {
            // The next copies would go where this one could not.
            if (fallo)
                *fallo = fin;
            break;
        }
        ++entregados;
    }
    return entregados;
}

db::Resultado refrescaCliente(documentos::Documento& doc) {
    if (doc.tercero.Nombre.isEmpty() || doc.tercero.Nombre == doc.clienteAplicado)
        return db::Resultado::bien();
    db::Base base = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!base.estaAbierta())
        return db::Resultado::de(base, QStringLiteral("No se pudieron leer los datos del cliente"));
    documentos::Tercero t;
    bool encontrado = false;
    const db::Resultado r = almacen::aplicaTercero(base, doc, false, t, &encontrado);
    if (!r)
        return r;
    if (encontrado) {
        doc.tercero = t;
        doc.clienteAplicado = doc.tercero.Nombre;
    }
    return db::Resultado::bien();
}

Resultado Imprime_Resguardo(documentos::Documento& doc, bool Imprimir_Renuncia) {
    Resultado res;
    auto avisa = [&res](const QString& texto) {
        if (!res.aviso.isEmpty())
            res.aviso += u'\n';
        res.aviso += texto;
    };
    emit avisosPrincipal::avisos().fijaImpresora();
    monedas::relee();  // the amounts as the currency file now says
    // A layout that cannot be read prints with empty boxes, and says so; one
    // that holds a value out of its range prints it as read, and says so
    // once for all the copies.
    bool ok = true;
    QString error;
    QStringList avisosDiseno;
    const diseno::ValoresDiseno d = diseno::ValoresDiseno::deFichero(kDisenoReparaciones, &ok, &error, &avisosDiseno);
    if (!ok)
        avisa(error.isEmpty() ? QStringLiteral("No se pudo leer ") + kDisenoReparaciones + u'.' : error);
    for (const QString& a : avisosDiseno)
        avisa(a);
    // A receipt layout that cannot be read prints as the default one, and
    // says so; a number beyond its box (a billion copies, a width of
    // 1e308 cm) prints nothing.
    QString aviso;
    ficheros::LecturaAjustes leida;
    const resguardo::Resguardo r = resguardo::Lee_Resguardo(&aviso, &leida);
    if (!aviso.isEmpty())
        avisa(aviso);
    if (!leida.avisos.isEmpty()) {
        avisa(QStringLiteral("Corríjalo en la configuración de resguardos; no se ha impreso el resguardo."));
        return res;
    }
    if (const db::Resultado c = refrescaCliente(doc); !c)
        avisa(c.texto + QStringLiteral("; el resguardo lleva los que tiene el documento."));
    const QImage logo = resguardo::cargaLogo(r.valor(QStringLiteral("lblRuta")), QImage());
    impresion::FinImpresion fin;
    res.trabajos = imprime(doc, r, d, Imprimir_Renuncia, logo, &fin);
    if (!fin && !fin.cancelado)
        avisa(impresion::avisoNoImpreso(QStringLiteral("el resguardo"), fin.motivo));
    return res;
}

bool ordenResguardo(documentos::Documento& doc) {
    const int respuesta = ui::dialogos().tresOpciones(
        kPregunta, ui::kTituloAtencion, {QStringLiteral("&Sí"), QStringLiteral("&No"), QStringLiteral("Cancelar")});
    if (respuesta != 1 && respuesta != 2)
        return false;
    const Resultado r = Imprime_Resguardo(doc, respuesta == 1);
    if (!r.aviso.isEmpty())
        ui::dialogos().mensaje(r.aviso);
    return true;
}

}  // namespace impresionResguardo
