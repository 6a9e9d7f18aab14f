#pragma once
// "Configuración de Etiquetas": the designer of one label configuration,
// opened modally from the list of configurations on its number. Its boxes
// edit an etiquetas::Configuracion; F6 or the save button checks every
// number box (a message naming the box that is not a number, nothing
// written), writes the seven files (a message naming the one that failed,
// and the window stays open) and closes; Esc or the close button leaves
// without writing. "&Etiqueta doble" shows the second face's panel. The
// preview redraws as the positions change. The logo buttons open the logo
// dialog (frmLogoTicket, mode 2) on the face's own logo file.

#include "platform/ui/teclas.h"
#include "reports/etiquetas/configuracion_etiqueta.h"
#include "reports/etiquetas/vista_etiqueta.h"

#include <QDialog>
#include <QHash>
#include <QVariant>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmConfEts : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConfEts(QWidget* padre = nullptr);

    // Loads configuration n and shows the designer modally; its messages
    // name it as lstEti.txt does (`nombre`), and what its read found wrong
    // is said first.
    static void Entrar(const QString& n, const QString& nombre);

    void Carga_Etiqueta(const etiquetas::Configuracion& c);
    // The boxes as a configuration; nothing (and the box and its message)
    // when a number box holds no number.
    std::optional<etiquetas::Configuracion> valores(QWidget** caja = nullptr, QString* aviso = nullptr) const;
    // Checks, writes and closes; false (the window open) when it could not.
    bool GrabaEtiqueta();
    void Etiquetas_Dobles();
    void Redibuja_Etiqueta();

    const etiquetas::Ficheros& ficheros() const { return m_config.ficheros; }
    QVariant respuesta() const { return m_guardado; }

    void teclaAceptar() override { (void)GrabaEtiqueta(); }
    bool enterPasaDeCampo(QWidget*) const override { return true; }

private:
    struct Numero {
        QLineEdit* caja;
        QString titulo;
        std::function<double(const etiquetas::Configuracion&)> lee;
        std::function<void(etiquetas::Configuracion&, double)> pon;
        etiquetas::Intervalo rango;
    };
    struct Marca {
        QCheckBox* caja;
        std::function<bool(const etiquetas::Configuracion&)> lee;
        std::function<void(etiquetas::Configuracion&, bool)> pon;
    };
    QLineEdit* numero(QWidget* padre, const QString& nombre, const QString& titulo, bool redibuja,
                      std::function<double(const etiquetas::Configuracion&)> lee,
                      std::function<void(etiquetas::Configuracion&, double)> pon,
                      etiquetas::Intervalo rango = etiquetas::kCajaNumero);
    QCheckBox* marca(QWidget* padre, const QString& nombre, const QString& titulo, bool redibuja,
                     std::function<bool(const etiquetas::Configuracion&)> lee,
                     std::function<void(etiquetas::Configuracion&, bool)> pon);
    QWidget* cara(int k);
    // The logo dialog on face k's logo file (mode 2), then the preview.
    void abreLogo(int k);
    void Dibuja_Logotipos(const vistaEtiqueta::Escala& e);

    etiquetas::Configuracion m_config;
    QList<Numero> m_numeros;
    QList<Marca> m_marcas;
    QLineEdit* m_texto[2] = {};
    QCheckBox* m_doble = nullptr;
    QWidget* m_segunda = nullptr;
    QFrame* m_vista = nullptr;
    QHash<QString, QLabel*> m_marcadores;
    QPushButton* m_logo[2] = {};
    bool m_cargando = false;
    bool m_guardado = false;
};
