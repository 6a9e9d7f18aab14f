#include "documents/impresion/impresion_documento.h"

#include "core/basico/fuentes_impresion.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "core/dialogos/frmYesNoMem.h"
#include "documents/impresion/bloques_impresion.h"
#include "documents/diseno/fichero_diseno.h"
#include "documents/impresion/finales_impresion.h"
#include "documents/numeracion/series.h"
#include "documents/impresion/tablas_impresion.h"
#include "documents/impresion/trabajo_impresion.h"
#include "masters/articulos/consultas_articulos.h"
#include "masters/comun/monedas.h"
#include "documents/documento/ficha_tercero.h"
#include "platform/files/ficheros.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"

namespace impresionDocumento {

namespace {

const QString kSombreados = QStringLiteral("Recuadros Sombreados");
const QString kSuavizados = QStringLiteral("Recuadros Suavizados");
const QString kPreimpreso = QStringLiteral("Pre-Impreso");

bool s_enCurso = false;

Resultado fallo(const QString& mensaje) {
    Resultado r;
    r.mensaje = mensaje;
    return r;
}

// The value a total shows: the text as the window formatted it, else the
// number behind it.
double mostrado(const QString& texto, double numero) {
    return texto.trimmed().isEmpty() ? numero : vb::Val(texto);
}

}  // namespace

QString ficheroDiseno(const QString& tipo, const QString& serie) {
    const QString nombre = QStringLiteral("ConfImp") + tipo + serie.trimmed() + QStringLiteral(".ini");
    return diseno::nombreValido(nombre) ? nombre : QString();
}

bool Es_Recuadro(const QString& estilo) {
    return estilo == kSuavizados || estilo == kSombreados;
}
bool Es_Recuadro_Suavizado(const QString& estilo) {
    return estilo == kSuavizados;
}
bool Es_Preimpreso(const QString& estilo) {
    return estilo == kPreimpreso;
}

void reuneAvisos(QStringList& avisos, const QString& aviso) {
    if (aviso.isEmpty())
        return;
    for (const QString& linea : aviso.split(u'\n'))
        if (!avisos.contains(linea))
            avisos.append(linea);
}

bool imprimiendo() {
    return s_enCurso;
}

BloqueoImpresion::BloqueoImpresion() {
    s_enCurso = true;
}
BloqueoImpresion::~BloqueoImpresion() {
    s_enCurso = false;
}

// --- The run's shared state ----------------------------------------------------

Trabajo::Trabajo(const documentos::Documento& d, const diseno::ValoresDiseno& valores)
    : doc(d), v(valores), p(impresion::impresora()), tipo(d.codigoTipo()), serie(d.serie),
      fuentes(tipo, serie), tercero(d.tercero) {}

bool Trabajo::Es_Recuadro() const {
    return impresionDocumento::Es_Recuadro(v.estilo());
}
bool Trabajo::Es_Recuadro_Suavizado() const {
    return impresionDocumento::Es_Recuadro_Suavizado(v.estilo());
}
bool Trabajo::Es_Preimpreso() const {
    return impresionDocumento::Es_Preimpreso(v.estilo());
}

void Trabajo::fuente(const QString& seccion, const QString& elemento) const {
    fuentes.fija(seccion, elemento);
}

QString Trabajo::color(const QString& seccion, const QString& elemento) const {
    QString c;
    fuentes.letra(c, seccion, elemento);
    return c;
}

double Trabajo::manoObra() const {
    return mostrado(doc.totales.textoManoObra, doc.totales.manoObra);
}
double Trabajo::base() const {
    return mostrado(doc.totales.textoBase, doc.totales.base);
}

void Trabajo::falla(const QString& motivo) {
    if (!fallos.contains(motivo))
        fallos.append(motivo);
}

void Trabajo::imprimeBloques() {
    Imprime_Datos_Empresa(*this);
    Imprime_Datos_Documento(*this);
    Imprime_Datos_Tecnicos(*this);
}

void Trabajo::Nueva_Pagina() {
    p.NewPage();
    if (!marca("chHoja1")) {
        imprimeBloques();
        p.setCurrentY(n("txtLinIniY"));
    } else {
        p.setCurrentY(1);
    }
}

db::Base* Trabajo::ventas() {
    if (!m_ventasProbada) {
        m_ventasProbada = true;
        db::Base b = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        // One read of the file for the run's lookups (an article's reference
        // and serial flag per line): the lock is taken once, not per query.
        if (b.estaAbierta() && b.ejecuta(QStringLiteral("BEGIN")))
            m_ventas.emplace(std::move(b));
    }
    return m_ventas ? &*m_ventas : nullptr;
}

void Trabajo::sueltaVentas() {
    m_ventas.reset();
}

DatosArticulo Trabajo::articulo(const QString& codigo) {
    if (auto i = m_articulos.constFind(codigo); i != m_articulos.constEnd())
        return *i;
    DatosArticulo a;
    // An article that cannot be read prints as one that does not exist.
    if (db::Base* b = ventas(); b && !codigo.isEmpty()) {
        a.referencia = articulos::Devuelve_Referencia(*b, codigo);
        a.especifica = articulos::NecesitaEspecificar(*b, codigo).value_or(false);
    }
    m_articulos.insert(codigo, a);
    return a;
}

QString Trabajo::codigoSegunReferencia(const QString& referencia) {
    db::Base* b = ventas();
    return b ? articulos::Devuelve_Codigo_Segun_Referencia(*b, referencia) : QString();
}

QString Trabajo::concepto(const QString& codigo) {
    db::Base* b = ventas();
    return b ? articulos::Devuelve_Concepto(*b, codigo) : QString();
}

// --- The run -------------------------------------------------------------------

namespace {

// The party as printed: the document's own copy, or, when the client box
// names another party, that party's record; a name without a record
// prints alone, never with the address of the party it replaced.
void preparaTercero(Trabajo& t) {
    const QString nombre = t.doc.tercero.Nombre;
    if (nombre.isEmpty() || nombre == t.doc.clienteAplicado)
        return;
    // Whatever else happens, the address of the party it replaced never
    // prints under this name.
    t.tercero = documentos::Tercero();
    t.tercero.Nombre = nombre;
    // A record that cannot be read does not hold back the document: it
    // prints with the name alone and the user is told.
    const QString soloNombre = QStringLiteral("Se ha impreso solo el nombre de ") + nombre + QStringLiteral(": ");
    db::Base* b = t.ventas();
    if (!b) {
        t.avisos.append(soloNombre + QStringLiteral("no se pudo abrir Ventas.mdb para leer su ficha."));
        return;
    }
    const bool proveedor = t.doc.ladoDocumento() == documentos::Lado::Compra;
    const fichaTercero::Lectura l = fichaTercero::lee(*b, nombre, proveedor, t.doc.tercero);
    if (!l.resultado)
        t.avisos.append(soloNombre + l.resultado.texto + u'.');
    else if (l.ficha)
        t.tercero = *l.ficha;
}

}  // namespace

Resultado imprime(const documentos::Documento& doc, const Opciones& opciones) {
    if (s_enCurso)
        return fallo(QStringLiteral("Ya se está imprimiendo un documento. Espere a que termine."));
    BloqueoImpresion bloqueo;
    // The currency settings read once for the run (the fonts: Trabajo).
    monedas::relee();
    const QString fichero = ficheroDiseno(doc.codigoTipo(), doc.serie);
    if (fichero.isEmpty())
        return fallo(QStringLiteral("La serie \"") + doc.serie +
                     QStringLiteral("\" no puede formar parte del nombre del fichero de diseño."));
    impresion::Impresora& p = impresion::impresora();
    p.KillDoc();
    p.setScaleMode(impresion::Escala::Centimetros);
    // Blocks print at the layout's fixed places: nothing starts a page but
    // the table loops.
    p.setSaltoAutomatico(false);
    struct Restaura {
        impresion::Impresora& p;
        ~Restaura() { p.setSaltoAutomatico(true); }
    } restaura{p};

    const QList<Basico::Linea_Obra> obra = Agrupa_Mano_Obra(doc.manoObra);
    bool leido = false;
    QString error;
    // What in the file does not fit the layout: it prints with the values
    // as read, and the user is told once for the run.
    QStringList avisosDiseno;
    const diseno::ValoresDiseno valores = diseno::ValoresDiseno::deFichero(fichero, &leido, &error, &avisosDiseno);
    if (!leido)
        return fallo(error.isEmpty() ? QStringLiteral("No se pudo leer el diseño ") + fichero + u'.' : error);
    // An empty, cut or foreign file would put every value at the wrong
    // place: a page of fragments is no print.
    if (!valores.tabla().entera())
        return fallo((QStringList{diseno::avisoDanado(fichero)} + avisosDiseno).join(u'\n'));

    Trabajo t(doc, valores);
    t.avisos = avisosDiseno;
    t.fichero = fichero;
    t.referencias = opciones.referenciasProveedor;
    t.obra = obra;
    t.muestraPrecios = diseno::Muestra_Precios(fichero);
    preparaTercero(t);
    if (db::Base* b = t.ventas())
        t.serieImpresa = series::imprimeSerie(*b, doc.serie);

    if (!t.fallado()) {
        const bool tablas = t.n("txtLinAlto") > kAltoMinimoTabla;
        // The article table prints whenever there are lines (or nothing at
        // all), the labour table whenever there is labour; the layout only
        // orders them.
        const bool articulos = !doc.lineas.isEmpty() || !t.tieneObra();
        const bool obraPrimero = t.v.indice(QStringLiteral("optMostrarMObra")) == 0;
        if (!tablas) {
            t.imprimeBloques();
        } else if (obraPrimero && t.tieneObra()) {
            Imprime_Obra(t);
            if (articulos)
                Imprime_Lineas(t);
        } else {
            if (articulos)
                Imprime_Lineas(t);
            if (t.tieneObra())
                Imprime_Obra(t);
        }
        if (!t.fallado())
            Imprime_Finales(t);
    }
    if (t.fallado()) {
        p.KillDoc();
        return fallo(QStringLiteral("No se ha impreso el documento:\n") + t.fallos.join(u'\n'));
    }
    // Laid out: other stations may write while the pages are drawn.
    t.sueltaVentas();
    Resultado r;
    r.paginas = p.paginasEnCurso();
    if (const impresion::FinImpresion fin = p.EndDoc(); !fin) {
        Resultado f = fallo(impresion::avisoNoImpreso(
            QStringLiteral("el documento"), fin.cancelado ? QStringLiteral("no se eligió ningún fichero PDF") : fin.motivo));
        f.cancelado = fin.cancelado;
        return f;
    }
    r.ok = true;
    r.aviso = t.avisos.join(u'\n');
    return r;
}

bool Imprimir(const documentos::Documento& doc) {
    if (s_enCurso) {
        ui::dialogos().mensaje(QStringLiteral("Ya se está imprimiendo un documento. Espere a que termine."));
        return false;
    }
    emit avisosPrincipal::avisos().fijaImpresora();
    Opciones o;
    if (doc.ladoDocumento() == documentos::Lado::Compra)
        o.referenciasProveedor = frmYesNoMem::Pregunta(kPreguntaReferencias, ui::kTituloAtencion, 1) == 1;
    const Resultado r = imprime(doc, o);
    if (!r && !r.cancelado)
        ui::dialogos().mensaje(r.mensaje, ui::Icono::Error);
    else if (!r.aviso.isEmpty())
        ui::dialogos().mensaje(r.aviso, ui::Icono::Aviso);
    return r.ok;
}

}  // namespace impresionDocumento
