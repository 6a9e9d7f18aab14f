/*
 * Describes a document layout as rows of data, so that filling boxes and composing lines can work
 * from one table. mapa() gives the rows, lineasDeCaja() goes from a box name to its rows through
 * an index built from the same table, and cajas() lists the names. indice() turns a row into a
 * real position: with n = 3 and m = 2, txtPie is at 10 + 3 = 13 and txtLinIniX at 55 + 3 + 2 = 60.
 * The coefficients of the rows and the counts in lineasSeccion() describe the same layout and must
 * change together.
 */
#include "documents/diseno/mapa_diseno.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace diseno {

namespace {

using R = Relleno;
using C = Composicion;

// Sections 1 and 2 count from 0, n or nothing; 3 from n or n + m; 4 to 8
// from n + m.
const QList<DefLinea> kMapa = {
    // Section 1: logo, company text, footer.
    {1, 1, 0, 0, R::Texto, C::Texto, "lblRuta", nullptr, nullptr, 0, true},
    {1, 2, 0, 0, R::DosMarcas, C::DosDigitos, "chLogo", "chHoja1", nullptr, 0, true},
    {1, 3, 0, 0, R::Numero, C::Texto, "txtLogoIniH", nullptr, nullptr, 0, true},
    {1, 4, 0, 0, R::Numero, C::Texto, "txtLogoAncho", nullptr, nullptr, 0, true},
    {1, 5, 0, 0, R::Numero, C::Texto, "txtLogoIniY", nullptr, nullptr, 0, true},
    {1, 6, 0, 0, R::Numero, C::Texto, "txtLogoAlto", nullptr, nullptr, 0, true},
    {1, 7, 0, 0, R::Ninguno, C::Ninguna, "txtEmpresa", nullptr, nullptr, 0, false},
    {1, 8, 1, 0, R::Numero, C::Numero, "txtEmpresaIniX", nullptr, nullptr, 0, true},
    {1, 9, 1, 0, R::Numero, C::Numero, "txtEmpresaIniY", nullptr, nullptr, 0, true},
    {1, 10, 1, 0, R::Pie, C::Pie, "txtPie", nullptr, nullptr, 0, true},
    // Section 2: document and client header.
    {2, 11, 1, 0, R::Texto, C::Texto, "txtTitulo", nullptr, nullptr, 0, true},
    {2, 12, 1, 0, R::Arroba, C::Arroba, "txtTitIniX", "txtTfnoIniX", "3.97", 0, true},
    {2, 13, 1, 0, R::Arroba, C::Arroba, "txtTitIniY", "txtTfnoIniY", "8.82", 0, true},
    {2, 14, 1, 0, R::Texto, C::Texto, "txtResNumero", nullptr, nullptr, 0, true},
    {2, 15, 1, 0, R::Texto, C::Texto, "txtResFecha", nullptr, nullptr, 0, true},
    {2, 16, 1, 0, R::NumeroTfno, C::NumeroTfno, "txtNumeroIniX", "txtResTfno", nullptr, 0, true},
    {2, 17, 1, 0, R::NumeroArroba, C::Sufijo, "txtFechaIniX", "chTfno", "si", 0, true},
    {2, 18, 1, 0, R::Numero, C::Numero, "txtNumeroIniY", nullptr, nullptr, 0, true},
    {2, 19, 1, 0, R::Numero, C::Numero, "txtFechaIniY", nullptr, nullptr, 0, true},
    {2, 20, 1, 0, R::NumeroTexto, C::Seguido, "txtNombreIniX", "txtResNombre", nullptr, 0, true},
    {2, 21, 1, 0, R::NumeroTexto, C::Seguido, "txtDireccionIniX", "txtResDireccion", nullptr, 0, true},
    {2, 22, 1, 0, R::NumeroTexto, C::Seguido, "txtPoblacionIniX", "txtResPoblacion", nullptr, 0, true},
    {2, 23, 1, 0, R::NumeroTexto, C::Seguido, "txtProvinciaIniX", "txtResProvincia", nullptr, 0, true},
    {2, 24, 1, 0, R::NumeroArroba, C::Sufijo, "txtNombreIniY", "chNombre", "nno", 0, true},
    {2, 25, 1, 0, R::NumeroArroba, C::Sufijo, "txtDireccionIniY", "chDireccion", "nno", 0, true},
    {2, 26, 1, 0, R::NumeroArroba, C::Sufijo, "txtPoblacionIniY", "chPoblacion", "nno", 0, true},
    {2, 27, 1, 0, R::NumeroArroba, C::Sufijo, "txtProvinciaIniY", "chProvincia", "nno", 0, true},
    {2, 28, 1, 0, R::Texto, C::Texto, "txtResCif", nullptr, nullptr, 0, true},
    {2, 29, 1, 0, R::Numero, C::Texto, "txtCifIniX", nullptr, nullptr, 0, true},
    {2, 30, 1, 0, R::NumeroArroba, C::Sufijo, "txtCifIniY", "chCif", "no", 0, true},
    {2, 31, 1, 0, R::MarcaTexto, C::DigitoTexto, "chRecCliente", "txtResCli", nullptr, 0, false},
    // Section 3: appliance, fault, repair, acceptance texts.
    {3, 32, 1, 0, R::Texto, C::Texto, "txtResTipo", nullptr, nullptr, 0, true},
    {3, 33, 1, 0, R::Texto, C::Texto, "txtResMarca", nullptr, nullptr, 0, true},
    {3, 34, 1, 0, R::Texto, C::Texto, "txtResModelo", nullptr, nullptr, 0, true},
    {3, 35, 1, 0, R::Texto, C::Texto, "txtResSerie", nullptr, nullptr, 0, true},
    {3, 36, 1, 0, R::Numero, C::Numero, "txtTipoIniX", nullptr, nullptr, 0, true},
    {3, 37, 1, 0, R::Numero, C::Numero, "txtMarcaIniX", nullptr, nullptr, 0, true},
    {3, 38, 1, 0, R::Numero, C::Numero, "txtModeloIniX", nullptr, nullptr, 0, true},
    {3, 39, 1, 0, R::Numero, C::Numero, "txtSerieIniX", nullptr, nullptr, 0, true},
    {3, 40, 1, 0, R::Numero, C::Numero, "txtTipoIniY", nullptr, nullptr, 0, true},
    {3, 41, 1, 0, R::Numero, C::Numero, "txtMarcaIniY", nullptr, nullptr, 0, true},
    {3, 42, 1, 0, R::Numero, C::Numero, "txtModeloIniY", nullptr, nullptr, 0, true},
    {3, 43, 1, 0, R::Numero, C::Numero, "txtSerieIniY", nullptr, nullptr, 0, true},
    {3, 44, 1, 0, R::Marca, C::Digito, "chAparato", nullptr, nullptr, 0, true},
    {3, 45, 1, 0, R::Circunflejo, C::Circunflejo, "txtResAveria", "txtResMat", nullptr, 0, true},
    {3, 46, 1, 0, R::Texto, C::Texto, "txtResRep", nullptr, nullptr, 0, true},
    {3, 47, 1, 0, R::SinCambio, C::Numero, "txtAveriaIniX", nullptr, nullptr, 0, true},
    {3, 48, 1, 0, R::SinCambio, C::Numero, "txtRepIniX", nullptr, nullptr, 0, true},
    {3, 49, 1, 0, R::SinCambio, C::Numero, "txtAveriaIniY", nullptr, nullptr, 0, true},
    {3, 50, 1, 0, R::SinCambio, C::Numero, "txtRepIniY", nullptr, nullptr, 0, true},
    {3, 51, 1, 0, R::Marca, C::Digito, "chAveria", nullptr, nullptr, 0, true},
    {3, 52, 1, 0, R::Ninguno, C::Ninguna, "txtConformidad", nullptr, nullptr, 0, false},
    {3, 53, 1, 1, R::Numero, C::Numero, "txtConformidadIniX", nullptr, nullptr, 0, true},
    {3, 54, 1, 1, R::Numero, C::Numero, "txtConformidadIniY", nullptr, nullptr, 0, true},
    // Section 4: the article table.
    {4, 55, 1, 1, R::Numero, C::Numero, "txtLinIniX", nullptr, nullptr, 0, true},
    {4, 56, 1, 1, R::Numero, C::Numero, "txtLinAncho", nullptr, nullptr, 0, true},
    {4, 57, 1, 1, R::Numero, C::Numero, "txtLinIniY", nullptr, nullptr, 0, true},
    {4, 58, 1, 1, R::Numero, C::Numero, "txtLinAlto", nullptr, nullptr, 0, true},
    {4, 59, 1, 1, R::Numero, C::Numero, "txtCodAncho", nullptr, nullptr, 0, true},
    {4, 60, 1, 1, R::Texto, C::Texto, "txtResCodigo", nullptr, nullptr, 0, true},
    {4, 61, 1, 1, R::Numero, C::Numero, "txtConceptoAncho", nullptr, nullptr, 0, true},
    {4, 62, 1, 1, R::Texto, C::Texto, "txtResConcepto", nullptr, nullptr, 0, true},
    {4, 63, 1, 1, R::Numero, C::Numero, "txtCantidadAncho", nullptr, nullptr, 0, true},
    {4, 64, 1, 1, R::Texto, C::Texto, "txtResCantidad", nullptr, nullptr, 0, true},
    {4, 65, 1, 1, R::Numero, C::Numero, "txtImporteAncho", nullptr, nullptr, 0, true},
    {4, 66, 1, 1, R::Texto, C::Texto, "txtResImporte", nullptr, nullptr, 0, true},
    {4, 67, 1, 1, R::Numero, C::Numero, "txtDescuentoAncho", nullptr, nullptr, 0, true},
    {4, 68, 1, 1, R::Texto, C::Texto, "txtResDescuento", nullptr, nullptr, 0, true},
    {4, 69, 1, 1, R::Texto, C::Texto, "txtResTotal", nullptr, nullptr, 0, true},
    {4, 70, 1, 1, R::Numero, C::Numero, "txtSep", nullptr, nullptr, 0, true},
    // Section 5: totals, second currency, payment method, remarks.
    {5, 71, 1, 1, R::Numero, C::Numero, "txtBaseAncho", nullptr, nullptr, 0, true},
    {5, 72, 1, 1, R::Texto, C::Texto, "txtResBase", nullptr, nullptr, 0, true},
    {5, 73, 1, 1, R::Marca, C::Digito, "chBase", nullptr, nullptr, 0, true},
    {5, 74, 1, 1, R::Numero, C::Numero, "txtImp1Ancho", nullptr, nullptr, 0, true},
    {5, 75, 1, 1, R::Texto, C::Texto, "txtResImp1", nullptr, nullptr, 0, true},
    {5, 76, 1, 1, R::Marca, C::Digito, "chImp1", nullptr, nullptr, 0, true},
    {5, 77, 1, 1, R::Numero, C::Numero, "txtImp2Ancho", nullptr, nullptr, 0, true},
    {5, 78, 1, 1, R::Texto, C::Texto, "txtResImp2", nullptr, nullptr, 0, true},
    {5, 79, 1, 1, R::Marca, C::Digito, "chImp2", nullptr, nullptr, 0, true},
    {5, 80, 1, 1, R::Numero, C::Numero, "txtRetAncho", nullptr, nullptr, 0, true},
    {5, 81, 1, 1, R::Texto, C::Texto, "txtResRet", nullptr, nullptr, 0, true},
    {5, 82, 1, 1, R::Marca, C::Digito, "chRet", nullptr, nullptr, 0, true},
    {5, 83, 1, 1, R::Numero, C::Numero, "txtTTotalAncho", nullptr, nullptr, 0, true},
    {5, 84, 1, 1, R::Texto, C::Texto, "txtResTTotal", nullptr, nullptr, 0, true},
    {5, 85, 1, 1, R::Marca, C::Digito, "chTTotal", nullptr, nullptr, 0, true},
    {5, 86, 1, 1, R::Numero, C::Numero, "txtMon2IniX", nullptr, nullptr, 0, true},
    {5, 87, 1, 1, R::Numero, C::Numero, "txtMon2IniY", nullptr, nullptr, 0, true},
    {5, 88, 1, 1, R::Marca, C::Digito, "chMon2", nullptr, nullptr, 0, true},
    {5, 89, 1, 1, R::Numero, C::Numero, "txtFPagoIniX", nullptr, nullptr, 0, true},
    {5, 90, 1, 1, R::Numero, C::Numero, "txtFPagoIniY", nullptr, nullptr, 0, true},
    {5, 91, 1, 1, R::Asterisco, C::Asterisco, "txtFPagoAncho", "txtResPago", nullptr, 0, true},
    {5, 92, 1, 1, R::Numero, C::Numero, "txtObsIniX", nullptr, nullptr, 0, true},
    {5, 93, 1, 1, R::Numero, C::Numero, "txtObsIniY", nullptr, nullptr, 0, true},
    {5, 94, 1, 1, R::Asterisco, C::Asterisco, "txtObsAncho", "txtResObservaciones", nullptr, 0, true},
    // Section 6: print style.
    {6, 95, 1, 1, R::Indice, C::Indice, "Combo1", nullptr, nullptr, 3, false},
    // Section 7: labour table.
    {7, 96, 1, 1, R::Texto, C::Texto, "txtResMObra", nullptr, nullptr, 0, false},
    {7, 97, 1, 1, R::Texto, C::Texto, "txtResHorasMObra", nullptr, nullptr, 0, false},
    {7, 98, 1, 1, R::Texto, C::Texto, "txtResPHoraMObra", nullptr, nullptr, 0, false},
    {7, 99, 1, 1, R::Texto, C::Texto, "txtResDtoMObra", nullptr, nullptr, 0, false},
    {7, 100, 1, 1, R::Texto, C::Texto, "txtResTotalMObra", nullptr, nullptr, 0, false},
    {7, 101, 1, 1, R::Indice, C::Indice, "optMostrarMObra", nullptr, nullptr, 1, false},
    // Section 8: totals one under another (written from chVertical at save).
    {8, 102, 1, 1, R::Marca, C::Ninguna, "chVertical", nullptr, nullptr, 0, true},
};

// Index from box name to table rows. A row is filed under its first box and, when it has one,
// under its partner, so chLogo and chHoja1 both lead to row 2. The values are pointers into kMapa,
// which stay valid because the table is const and lives as long as the program.
const QHash<QString, QList<const DefLinea*>>& porCaja() {
    // Built on the first call and then reused; C++ runs this initialiser once even if several
    // threads arrive together.
    static const QHash<QString, QList<const DefLinea*>> h = [] {
        QHash<QString, QList<const DefLinea*>> r;
        for (const DefLinea& d : kMapa) {
            // operator[] creates the empty list for a new name, and append keeps table order
            // should a name occur in further rows.
            r[QLatin1String(d.caja)].append(&d);
            if (d.pareja)
                r[QLatin1String(d.pareja)].append(&d);
        }
        return r;
    }();
    return h;
}

}  // namespace

// The rows follow the order of the records but leave out the free texts: the n company lines come
// after row 7 and the m acceptance lines after row 52. kMapa is filled at program start, so static
// initialisers in other source files must not rely on it.
const QList<DefLinea>& mapa() {
    return kMapa;
}

// An unknown name, or a box outside the map such as chPrecios, gives an empty list. For txtResTfno
// the answer is row 16, whose first box is txtNumeroIniX: the caption has no record of its own, so
// a change to it means composing that row from both boxes.
QList<const DefLinea*> lineasDeCaja(const QString& caja) {
    return porCaja().value(caja);
}

// Walks the rows in order, first box before partner, so the list begins lblRuta, chLogo, chHoja1,
// txtLogoIniH. Names come as the table writes them: optMostrarMObra stands for a pair of radio
// buttons registered as optMostrarMObra(0) and optMostrarMObra(1).
QStringList cajas() {
    QStringList r;
    // Tells only whether a name was already taken; the order has to come from the list, since a
    // QSet keeps none.
    QSet<QString> vistas;
    for (const DefLinea& d : kMapa)
        for (const char* c : {d.caja, d.pareja})
            if (c && !vistas.contains(QLatin1String(c))) {
                vistas.insert(QLatin1String(c));
                r.append(QLatin1String(c));
            }
    return r;
}

// Fixed rows of the section plus its free text lines. The sections follow one another without gaps
// from record 1, so their sum is the length of the table: 102 + n + m, or 107 for n = 3 and m = 2.
// The examples below use those counts.
int lineasSeccion(int seccion, int n, int m) {
    switch (seccion) {
    // Rows 1 to 10 plus the company text between rows 7 and 8: records 1 to 13.
    case 1: return n + 10;
    // Rows 11 to 31, moved down by n: records 14 to 34.
    case 2: return 21;
    // Rows 32 to 54 are 23, and the acceptance text lies inside the section, while n only moves
    // it: 25 lines, records 35 to 59.
    case 3: return m + 23;
    // Rows 55 to 70, records 60 to 75. From here on both counts move the section and neither makes
    // it longer.
    case 4: return 16;
    case 5: return 24;
    case 6: return 1;
    // Rows 96 to 101, records 101 to 106.
    case 7: return 6;
    // Row 102 at record 107, the last of the table.
    case 8: return 1;
    }
    // A section outside 1 to 8 counts no lines, so a new section needs its own case above.
    return 0;
}

}  // namespace diseno
