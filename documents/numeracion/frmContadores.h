#pragma once
// "Contadores": the counters window, and the two numbering services every
// document uses (they need no window: they are static).
//
// The window shows, for the series chosen in its list, the last number used
// of every document kind, and the counters of receipts, vouchers,
// movements, RMA numbers and article, client and supplier codes; the user
// types the number before the one the next document is to take. The boxes
// are read again whenever the window becomes the active child window, and
// F6 (or the accept button, or Enter in the RMA box) stores them and closes.

#include "documents/numeracion/contadores.h"
#include "platform/ui/teclas.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;

class frmContadores : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmContadores(QWidget* padre = nullptr);

    // The last number used under the key (and series, for per-series
    // keys); a missing row is added with 0. The next document takes it + 1.
    static int Devuelve_Ultimo(const QString& clave, const QString& serie) {
        return contadores::ultimoNumero(clave, serie);
    }
    // Sets the last number used (callers raise it only when higher; a save
    // raises it with filasContadores::subeContador inside its own unit).
    static db::Resultado Actualiza_Contador(double valor, const QString& clave, const QString& serie) {
        return contadores::fijaUltimo(valor, clave, serie);
    }

    // Creates the window when needed, centres and shows it (menu
    // "C&ontadores").
    static void abre();

    void teclaAceptar() override { Graba_Contadores(); }
    // Esc and the cancel button close without saving (ConTeclas' default).
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void construye();
    QLineEdit* casilla(const QString& nombre, const QString& clave);
    void Carga_Series();
    void Carga_Contadores();
    void Graba_Contadores();
    QString serieMostrada() const;
    void alActivarse(QMdiSubWindow* activada);

    QLabel* m_lblSerie = nullptr;
    QComboBox* m_cmbSerie = nullptr;
    QLabel* m_lblAviso = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;
    QHash<QString, QLineEdit*> m_casillas;  // key -> box
    QHash<QString, QString> m_leidas;       // key -> the counter the box was filled with
    QPointer<QMdiSubWindow> m_activaAntes;
    bool m_conectada = false;
};
